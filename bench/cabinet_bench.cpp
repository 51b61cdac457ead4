// The 3D viewer on the demo cabinet at the demo's 3D box size (120 × 168 pixels on a
// 1024 × 768 screen): the user-interface thread's work per frame (taking the frame the worker
// drew, putting it in the control, asking for the next, and turning it into a texture as the
// renderer does), the worker's drawing of one frame, and the time from "show" to "finished"
// on the real clock with the model read anew and from the cache. Needs no display.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "demo/demo_cabinet.h"
#include "platform/sdl/cabinet_model_loader.h"
#include "platform/sdl/cabinet_scene.h"
#include "platform/sdl/cabinet_texture.h"
#include "platform/sdl/sdl_cabinet_viewer.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"

namespace {

using namespace arv;
namespace fs = std::filesystem;

constexpr int kBoxWidth = 120;
constexpr int kBoxHeight = 168;

// The model and the pictures a demo game's "show" names, made once in a temporary folder.
struct Files {
    std::string folder;
    std::string command;
};

void writeBmp(const std::string& path, int width, int height, Uint32 colour) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, colour);
    SDL_Rect stripe{0, height / 3, width, height / 3};
    SDL_FillRect(surface, &stripe, colour ^ 0x00FFFFFF);
    SDL_SaveBMP(surface, path.c_str());
    SDL_FreeSurface(surface);
}

const Files& files() {
    static const Files made = [] {
        const fs::path folder = fs::temp_directory_path() / "arv-cabinet-bench";
        fs::create_directories(folder / "models");
        demo::writeUprightCabinet((folder / "models" / "upright.glb").string());
        writeBmp((folder / "marquee.bmp").string(), 640, 160, 0xFFC0392B);
        writeBmp((folder / "snap.bmp").string(), 320, 240, 0xFF2E8B57);
        writeBmp((folder / "cabbg.bmp").string(), kBoxWidth, kBoxHeight, 0xFF24344A);
        const std::string root = folder.string() + "/";
        return Files{root, "show|upright.glb|" + root + "models/|marquee.bmp|" + root +
                               "|snap.bmp|" + root + "|||cabbg.bmp|" + root + "|" +
                               std::to_string(kBoxWidth) + "|" + std::to_string(kBoxHeight)};
    }();
    return made;
}

template <typename Clock> struct Browser {
    sdl::SdlTextMeasurer measurer;
    sdl::SdlPictureDecoder decoder;
    Clock clock;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    ui::Form form{desktop, "Main"};
    ui::Control& box = makeBox();

    ui::Control& makeBox() {
        ui::Control& control = form.addControl("Sw1", ui::ControlKind::Viewer3d);
        control.move(256 * ui::kTwipsPerPixel, 560 * ui::kTwipsPerPixel,
                     kBoxWidth * ui::kTwipsPerPixel, kBoxHeight * ui::kTwipsPerPixel);
        return control;
    }

    std::unique_ptr<sdl::SdlCabinetViewer> viewer(sdl::FrameTiming timing) {
        return std::make_unique<sdl::SdlCabinetViewer>(
            box, loop, [](const std::string& p) { return p; }, timing);
    }
};

// One tick of a turning cabinet on the real-clock path; its time over 16.7 ms is the share of
// a frame the user-interface thread gives the viewer, plus the texture the renderer makes of
// the new picture (SDL's software renderer, as on a virtual X server). The worker's drawing
// runs between ticks, outside the timing, as it does beside the user-interface thread.
void BM_UiThreadPerFrame(benchmark::State& state) {
    Browser<ui::VirtualClock> browser;
    auto viewer = browser.viewer(sdl::FrameTiming::Realtime);
    SDL_Surface* screen =
        SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    viewer->play();
    browser.loop.runUntil(browser.clock.now() + 1);
    viewer->sendCommand(files().command);
    for (int warm = 0; warm < 5; ++warm) {
        viewer->settle();
        browser.loop.runUntil(browser.clock.now() + sdl::kFrameInterval);
    }
    for (auto _ : state) {
        state.PauseTiming();
        viewer->settle();
        state.ResumeTiming();
        browser.loop.runUntil(browser.clock.now() + sdl::kFrameInterval);
        const auto* picture = dynamic_cast<const sdl::SdlPicture*>(browser.box.picture().get());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture->surface());
        benchmark::DoNotOptimize(texture);
        SDL_DestroyTexture(texture);
    }
    viewer->stop();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_UiThreadPerFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// The worker's part of a frame: the dressed cabinet drawn at two samples a pixel.
void BM_WorkerDrawsFrame(benchmark::State& state) {
    std::string error;
    auto model = sdl::loadCabinetModel(files().folder + "models/upright.glb", &error);
    if (!model) {
        state.SkipWithError(error.c_str());
        return;
    }
    sdl::CabinetScene scene(std::make_shared<const sdl::CabinetModel>(std::move(*model)), kBoxWidth,
                            kBoxHeight);
    const sdl::CabinetDressing dressing{sdl::loadTexture(files().folder + "marquee.bmp", 336),
                                        sdl::loadTexture(files().folder + "snap.bmp", 336),
                                        sdl::loadTexture(files().folder + "cabbg.bmp")};
    std::vector<std::uint32_t> pixels(kBoxWidth * kBoxHeight);
    double angle = 0;
    for (auto _ : state) {
        scene.draw(angle += 1.5, dressing, pixels.data());
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_WorkerDrawsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(3);

// From "show" to "finished" on the real clock; arg 1 reads the model anew each time (a new
// viewer), arg 0 takes it from the viewer's cache.
void BM_ShowToFinished(benchmark::State& state) {
    Browser<ui::RealClock> browser;
    auto viewer = browser.viewer(sdl::FrameTiming::Realtime);
    bool finished = false;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            viewer = browser.viewer(sdl::FrameTiming::Realtime);
        }
        viewer->stop();
        bool ready = false;
        finished = false;
        viewer->onText = [&](const std::string& text) {
            ready = ready || text == "ready";
            finished = finished || text == "finished";
        };
        viewer->play();
        while (!ready) {
            browser.loop.doEvents();
        }
        const auto start = std::chrono::steady_clock::now();
        viewer->sendCommand(files().command);
        while (!finished) {
            browser.loop.doEvents();
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    viewer->stop();
}
BENCHMARK(BM_ShowToFinished)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
