// One browser-like frame on the SDL backend, upright and turned by each of the three turns,
// side by side in one run. Run it under Xvfb (SDL's software renderer) for the cabinet's
// figures; it is skipped without an X display.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/gradient_picture.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace {

using arv::ui::kTwipsPerPixel;

// The browser's parts that cost a frame: a background over the whole screen, a screenshot
// and a marquee scaled into their boxes, a page of titles and the highlight frame.
struct Screen {
    arv::sdl::SdlTextMeasurer measurer;
    arv::sdl::SdlPictureDecoder decoder;
    arv::ui::VirtualClock clock;
    arv::ui::Desktop desktop{clock, measurer, decoder};
    std::unique_ptr<arv::sdl::SdlBackend> backend;
    std::unique_ptr<arv::ui::Form> form;

    bool open(arv::ui::ScreenRotation rotation) {
        backend = arv::sdl::SdlBackend::create(desktop, measurer, {.title = "arv bench"});
        if (!backend) {
            return false;
        }
        backend->display().hideTaskbar();
        desktop.setRotation(rotation);
        form = std::make_unique<arv::ui::Form>(desktop, "Main");
        form->coverScreen();
        // A skin made for the screen brings a background of the screen's own shape.
        form->setPicture(
            arv::bench::gradientPicture(desktop.screenWidthPixels(), desktop.screenHeightPixels()),
            "background.jpg");
        const double w = form->width();
        const double h = form->height();
        addPicture("screen", arv::bench::gradientPicture(480, 360),
                   {0.05 * w, 0.2 * h, 0.45 * w, 0.45 * h});
        addPicture("marquee", arv::bench::gradientPicture(640, 160),
                   {0.05 * w, 0.02 * h, 0.45 * w, 0.12 * h});
        for (int slot = 0; slot < 12; ++slot) {
            arv::ui::Control& label = form->addControl("ll", arv::ui::ControlKind::Label, slot);
            label.move(0.55 * w, (0.2 + 0.05 * slot) * h, 0.4 * w, 0.05 * h);
            label.setFont({"DejaVu Sans", 16, false});
            label.setForeColour(arv::ui::rgb(230, 230, 230));
            label.setText("Game title number " + std::to_string(slot));
        }
        arv::ui::Control& frame = form->addControl("shphigh", arv::ui::ControlKind::Shape);
        frame.move(0.55 * w, 0.5 * h, 0.4 * w, 0.05 * h);
        frame.setBorderWidth(5);
        form->show();
        backend->renderer().present(desktop);
        return true;
    }

    struct Box {
        double left, top, width, height;
    };
    void addPicture(const char* name, std::shared_ptr<const arv::ui::Picture> picture,
                    const Box& box) {
        arv::ui::Control& image = form->addControl(name, arv::ui::ControlKind::Image);
        image.move(box.left, box.top, box.width, box.height);
        image.setStretch(true);
        image.setPicture(std::move(picture), std::string(name) + ".png");
    }
};

void BM_Frame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display");
        return;
    }
    Screen screen;
    if (!screen.open(arv::ui::rotationFromDegrees(state.range(0)))) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        screen.backend->renderer().present(screen.desktop);
    }
}

BENCHMARK(BM_Frame)
    ->ArgName("rotate")
    ->Arg(0)
    ->Arg(90)
    ->Arg(180)
    ->Arg(270)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
