// The SDL window's set-up as the front end does it at start-up (taskbar hidden, its own
// display mode, the first frame, and the window gone again), and handing the screen to
// another program and taking it back. Run it under Xvfb without a window manager for the
// cabinet's figures; it is skipped without an X display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace {

// The front end's default display mode.
constexpr arv::ui::DisplayMode kFrontEndMode{800, 600, 32, 60};

struct Screen {
    arv::sdl::SdlTextMeasurer measurer;
    arv::sdl::SdlPictureDecoder decoder;
    arv::ui::VirtualClock clock;
    arv::ui::Desktop desktop{clock, measurer, decoder};
    std::unique_ptr<arv::ui::Form> form;
    std::unique_ptr<arv::sdl::SdlBackend> backend;

    bool open() {
        backend = arv::sdl::SdlBackend::create(desktop, measurer, {.title = "arv bench"});
        if (!backend) {
            return false;
        }
        backend->display().hideTaskbar();
        backend->display().changeMode(kFrontEndMode);
        form = std::make_unique<arv::ui::Form>(desktop, "Main");
        form->move(0, 0, 800 * arv::ui::kTwipsPerPixel, 600 * arv::ui::kTwipsPerPixel);
        form->setBackColour(arv::ui::rgb(0, 0, 255));
        form->show();
        backend->renderer().present(desktop);
        return true;
    }
    void close() {
        form.reset();
        backend.reset();
    }
};

bool hasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display");
        return false;
    }
    return true;
}

void BM_WindowSetUpToFirstFrame(benchmark::State& state) {
    if (!hasDisplay(state)) {
        return;
    }
    for (auto _ : state) {
        Screen screen;
        if (!screen.open()) {
            state.SkipWithError("no window");
            return;
        }
        screen.close();
    }
}

void BM_ScreenHandOverAndBack(benchmark::State& state) {
    if (!hasDisplay(state)) {
        return;
    }
    Screen screen;
    if (!screen.open()) {
        state.SkipWithError("no window");
        return;
    }
    arv::ui::Display& display = screen.backend->display();
    for (auto _ : state) {
        display.yieldScreen();
        display.reclaimScreen();
        screen.backend->renderer().present(screen.desktop);
    }
    screen.close();
}

BENCHMARK(BM_WindowSetUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScreenHandOverAndBack)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
