// The time from a video viewer's play to its first picture on the screen, on the real backend
// and the real clock, for a 320 × 240 RealVideo 2.0 preview in a 320 × 240 box: the worker
// opens and decodes, the user-interface thread takes the picture and draws the frame. Needs
// an X display (Xvfb); with sound the preview's audio device is opened as well
// (SDL_AUDIODRIVER=dummy gives a silent one).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/file_duration_probe.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_viewer_factory.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "tests/support/test_media.h"

namespace {

using namespace arv;
namespace fs = std::filesystem;

struct Screen {
    sdl::SdlTextMeasurer measurer;
    sdl::SdlPictureDecoder decoder;
    ui::RealClock clock;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<ui::Form> form;
};

std::string makeClip() {
    const fs::path folder = fs::temp_directory_path() / "arv-video-bench";
    fs::create_directories(folder);
    const std::string clip = (folder / "preview.rm").string();
    if (!fs::exists(clip) &&
        !test::makePreviewVideo(clip, test::PreviewFormat::RealVideo2, 4.0, 320, 240)) {
        return "";
    }
    return clip;
}

void BM_PlayToFirstPictureOnScreen(benchmark::State& state) {
    const std::string clip = makeClip();
    Screen screen;
    std::string error;
    screen.backend =
        sdl::SdlBackend::create(screen.desktop, screen.measurer, {.title = "bench"}, &error);
    if (clip.empty() || !screen.backend) {
        state.SkipWithError(clip.empty() ? "cannot make the clip" : error.c_str());
        return;
    }
    screen.loop.setRenderer(&screen.backend->renderer());
    screen.form = std::make_unique<ui::Form>(screen.desktop, "Main");
    screen.form->move(0, 0, 640 * ui::kTwipsPerPixel, 480 * ui::kTwipsPerPixel);
    ui::Control& box = screen.form->addControl("screenvideo2", ui::ControlKind::Video);
    box.move(0, 0, 320 * ui::kTwipsPerPixel, 240 * ui::kTwipsPerPixel);
    screen.form->show();
    const headless::FileDurationProbe probe;
    sdl::SdlViewerFactory factory(
        screen.loop, probe, [](const std::string& p) { return p; },
        state.range(0) ? sdl::VideoSound::On : sdl::VideoSound::Off);
    const auto viewer = factory.createVideoViewer(box);
    viewer->setSource(clip);
    for (auto _ : state) {
        viewer->stop();
        screen.loop.doEvents();
        const auto start = std::chrono::steady_clock::now();
        viewer->play();
        while (!box.picture() || screen.desktop.needsRedraw()) {
            screen.loop.doEvents();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    viewer->stop();
}
BENCHMARK(BM_PlayToFirstPictureOnScreen)
    ->ArgName("sound")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
