// One frame of the browser's screen on the real backend, with and without the holiday snow:
// a 1024 × 768 form with a backdrop picture and a page of 15 titles, and for the snow the 100
// falling circles drawn OR the screen, each moved one step before every frame. Run it under
// Xvfb; it is skipped without an X display. Compare the two figures of one run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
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

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kTitles = 15;
constexpr int kSnowCount = 100;

struct Screen {
    arv::sdl::SdlTextMeasurer measurer;
    arv::sdl::SdlPictureDecoder decoder;
    arv::ui::VirtualClock clock;
    arv::ui::Desktop desktop{clock, measurer, decoder};
    std::unique_ptr<arv::ui::Form> form;
    std::unique_ptr<arv::sdl::SdlBackend> backend;
    std::vector<arv::ui::Control*> snow;
    std::vector<int> speeds;
    // A fixed seed gives every run the same flake sizes, places and speeds, so the figures of
    // separate runs can be compared.
    std::mt19937 random{1225};

    bool open() {
        backend = arv::sdl::SdlBackend::create(desktop, measurer, {.title = "arv bench"});
        if (!backend) {
            return false;
        }
        form = std::make_unique<arv::ui::Form>(desktop, "Main");
        // The form's size is given in twips, so 1024 × 768 pixels becomes kWidth and kHeight times
        // kTwipsPerPixel.
        form->move(0, 0, kWidth * kTwipsPerPixel, kHeight * kTwipsPerPixel);
        form->setPicture(arv::bench::gradientPicture(kWidth, kHeight), "");
        for (int title = 0; title < kTitles; ++title) {
            arv::ui::Control& label = form->addControl("ll", arv::ui::ControlKind::Label, title);
            label.move(600 * kTwipsPerPixel, (100 + 30 * title) * kTwipsPerPixel,
                       400 * kTwipsPerPixel, 28 * kTwipsPerPixel);
            label.setFontSize(14);
            label.setForeColour(arv::ui::rgb(255, 255, 255));
            label.setText("Game title number " + std::to_string(title));
        }
        form->show();
        backend->renderer().present(desktop);
        return true;
    }

    // Returns a uniform value in [0, 1) that scales sizes, positions and speeds.
    double fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(random); }

    // The snow as the holidays make it: copies of one OR-drawn circle.
    void letItSnow() {
        arv::ui::Control& design = form->addControl("shpSnow", arv::ui::ControlKind::Shape, 0);
        design.setShapeType(arv::ui::ShapeType::Circle);
        design.setBorderColour(arv::ui::rgb(224, 224, 224));
        design.setBorderWidth(3);
        design.setBackColour(arv::ui::rgb(255, 255, 255));
        design.setFilled(true);
        design.setDrawMode(arv::ui::DrawMode::Or);
        // The design circle stays hidden and only its copies, numbered 1 to 100 after the design's
        // 0, are shown and moved.
        design.setVisible(false);
        for (int i = 1; i <= kSnowCount; ++i) {
            arv::ui::Control& shape = form->copyControl(design, i);
            // Sizes stay under 25 in the form's units, the same units as form->width() and
            // form->height().
            const double size = 25 * fraction();
            shape.move(static_cast<int>(form->width() * fraction()),
                       static_cast<int>(form->height() * fraction()), size, size);
            shape.setVisible(true);
            snow.push_back(&shape);
            // fraction() × 65 truncates to 0..64, so each flake's speed is 60 to 124 units per
            // frame; for example, 0.5 gives 32 + 60 = 92.
            speeds.push_back(static_cast<int>(fraction() * 65) + 60);
        }
    }

    // With no snow the vectors are empty and this does nothing, so both benchmarks run the same
    // loop and differ only by the flakes.
    void fall() {
        for (std::size_t i = 0; i < snow.size(); ++i) {
            arv::ui::Control& shape = *snow[i];
            double top = shape.top() + speeds[i];
            // A flake that reaches the bottom restarts at the top at a new random left, so all 100
            // keep falling across the screen however many frames run.
            if (top >= form->height()) {
                top = 0;
                shape.setLeft(static_cast<int>(form->width() * fraction()));
            }
            shape.setTop(top);
        }
    }
};

void frame(benchmark::State& state, bool withSnow) {
    // Without an X display the SDL window cannot open, so the benchmark is skipped instead of
    // failing.
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display");
        return;
    }
    Screen screen;
    if (!screen.open()) {
        state.SkipWithError("no window");
        return;
    }
    if (withSnow) {
        screen.letItSnow();
    }
    for (auto _ : state) {
        screen.fall();
        // Invalidating the whole form before each present makes every frame repaint the backdrop
        // and titles, not only the moved flakes.
        screen.form->invalidate();
        screen.backend->renderer().present(screen.desktop);
    }
}

void BM_FrameWithoutSnow(benchmark::State& state) {
    frame(state, false);
}
void BM_FrameWithSnow(benchmark::State& state) {
    frame(state, true);
}

// Real time is measured because a frame's drawing and presenting is the cost being compared.
BENCHMARK(BM_FrameWithoutSnow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameWithSnow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
