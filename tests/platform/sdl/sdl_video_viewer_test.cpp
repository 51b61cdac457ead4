// The real backend's video viewer under a virtual X server: a clip plays in its control's
// rectangle, so two screenshots differ there and nowhere else; the 3D viewer draws nothing.
#include "platform/sdl/sdl_viewer_factory.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/video_decoder.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_media.h"

namespace arv::sdl {
namespace {

// The box both viewers are placed in, in pixels, on a 320 × 240 form; with half-open bounds it
// spans x 40 to 199 and y 30 to 149.
constexpr SDL_Rect kBox{40, 30, 160, 120};

// Reports 2000 ms for every file and never an error, so the factory gets a duration without
// looking at the clip.
class TwoSecondProbe final : public media::MediaDurationProbe {
public:
    std::optional<ui::Milliseconds> duration(const std::string&, std::string*) const override {
        return 2000;
    }
};

// Reads one 4-byte pixel, which the ARGB8888 conversion in screenshotAt ensures, and masks off
// alpha, so the form's rgb(200, 0, 0) reads as 0xC80000.
std::uint32_t pixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFFu;
}

bool inBox(int x, int y) {
    return x >= kBox.x && x < kBox.x + kBox.w && y >= kBox.y && y < kBox.y + kBox.h;
}

struct Difference {
    int inside = 0;
    int outside = 0;
};

// Counts pixels that differ, split by whether they lie in kBox; it walks a's size, so b must be at
// least as large.
Difference compare(const SDL_Surface& a, const SDL_Surface& b) {
    Difference difference;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            if (pixelAt(a, x, y) != pixelAt(b, x, y)) {
                ++(inBox(x, y) ? difference.inside : difference.outside);
            }
        }
    }
    return difference;
}

class SdlVideoViewerTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::string error;
        m_backend = SdlBackend::create(m_desktop, m_measurer, {.title = "arv test"}, &error);
        // Without a backend and with no DISPLAY set the test is skipped; with DISPLAY set, a
        // failed backend fails the test.
        if (!m_backend && !std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display: " << error;
        }
        ASSERT_TRUE(m_backend) << error;
        m_loop.setRenderer(&m_backend->renderer());
        m_form = std::make_unique<ui::Form>(m_desktop, "Main");
        m_form->move(0, 0, 320 * ui::kTwipsPerPixel, 240 * ui::kTwipsPerPixel);
        // The solid red background is the colour every check outside the video looks for.
        m_form->setBackColour(ui::rgb(200, 0, 0));
    }

    void TearDown() override {
        m_form.reset();
        m_backend.reset();
        TempFolderTest::TearDown();
    }

    ui::Control& addViewerControl(const char* name, ui::ControlKind kind) {
        ui::Control& control = m_form->addControl(name, kind);
        control.move(kBox.x * ui::kTwipsPerPixel, kBox.y * ui::kTwipsPerPixel,
                     kBox.w * ui::kTwipsPerPixel, kBox.h * ui::kTwipsPerPixel);
        return control;
    }

    // Runs the loop to an absolute time, saves the window to a file, loads it back and converts it
    // to ARGB8888; null when loading fails.
    SurfaceHandle screenshotAt(ui::Milliseconds time, const char* name) {
        m_loop.runUntil(time);
        std::string error;
        EXPECT_TRUE(m_backend->saveScreenshot(path(name), &error)) << error;
        SurfaceHandle loaded(IMG_Load(path(name).c_str()));
        return loaded ? SurfaceHandle(
                            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0))
                      : nullptr;
    }

    SdlTextMeasurer m_measurer;
    SdlPictureDecoder m_decoder;
    ui::VirtualClock m_clock;
    ui::Desktop m_desktop{m_clock, m_measurer, m_decoder};
    ui::EventLoop m_loop{m_desktop, m_clock};
    TwoSecondProbe m_probe;
    std::unique_ptr<SdlBackend> m_backend;
    std::unique_ptr<ui::Form> m_form;
};

TEST_F(SdlVideoViewerTest, ClipPlaysInsideItsRectangleOnly) {
    ASSERT_TRUE(
        test::makePreviewVideo(path("pong.rm"), test::PreviewFormat::RealVideo2, 2.0, 320, 240));
    SdlViewerFactory factory(
        m_loop, m_probe, [](const std::string& p) { return p; }, VideoSound::Off);
    const auto video =
        factory.createVideoViewer(addViewerControl("screenvideo2", ui::ControlKind::Video));
    const auto cabinet =
        factory.createCabinetViewer(addViewerControl("Sw1", ui::ControlKind::Viewer3d));
    m_form->show();
    video->setSource(path("pong.rm"));
    video->play();
    cabinet->play();

    // Both screenshots fall within the clip's 2 seconds, half a second apart.
    const SurfaceHandle first = screenshotAt(500, "first.png");
    const SurfaceHandle second = screenshotAt(1000, "second.png");
    ASSERT_TRUE(first && second);
    const Difference difference = compare(*first, *second);
    EXPECT_GT(difference.inside, 100);
    // Over 100 changed pixels inside the box and none outside: only the video moved.
    EXPECT_EQ(difference.outside, 0);
    EXPECT_NE(pixelAt(*first, kBox.x + kBox.w / 2, kBox.y + kBox.h / 2), 0xC80000u)
        << "the video covers the form inside the box";
    EXPECT_EQ(pixelAt(*first, kBox.x - 5, kBox.y), 0xC80000u);

    // With the video hidden, the box shows the form's red at 1100 ms, so the played 3D viewer with
    // no model drew nothing there.
    video->setVisible(false);
    const SurfaceHandle hidden = screenshotAt(1100, "hidden.png");
    ASSERT_TRUE(hidden);
    EXPECT_EQ(pixelAt(*hidden, kBox.x + kBox.w / 2, kBox.y + kBox.h / 2), 0xC80000u)
        << "the 3D viewer draws nothing";
}

} // namespace
} // namespace arv::sdl
