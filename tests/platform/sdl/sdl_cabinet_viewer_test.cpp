// The real 3D viewer on a virtual clock: it answers "ready" after play and "finished" once the
// dressed model is in its control, turns with time unless told "speedrot|0", plays a video on
// the model's screen, shows nothing and never says "finished" for a model it cannot draw, and
// stops without a trace.
#include "platform/sdl/sdl_cabinet_viewer.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "demo/demo_cabinet.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_media.h"

namespace arv::sdl {
namespace {

// Pixel size of the viewer, used for the control and as the show command's last two fields; a
// drawn frame has 120 × 168 = 20160 pixels.
constexpr int kWidth = 120;
constexpr int kHeight = 168;
// An opaque ARGB colour that fills the marquee picture; the first test counts frame pixels of
// exactly this value.
constexpr std::uint32_t kMarqueeColour = 0xFFC0392B;

// Each test starts with a temporary folder holding the demo upright cabinet and a solid marquee
// bitmap, a form with one Viewer3d control, and an Exact-timed viewer whose answers pile up in
// m_answers.
class SdlCabinetViewerTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        makeFolder("models");
        ASSERT_TRUE(demo::writeUprightCabinet(path("models/upright.glb")));
        writePicture("marquees/game.bmp", kMarqueeColour);
        m_form = std::make_unique<ui::Form>(m_desktop, "Main");
        ui::Control& control = m_form->addControl("Sw1", ui::ControlKind::Viewer3d);
        control.move(0, 0, kWidth * ui::kTwipsPerPixel, kHeight * ui::kTwipsPerPixel);
        // The lambda hands paths back unchanged. Unlike the Realtime viewer in the last test, this
        // one never gets settle() calls: running the loop is all its frames need.
        m_viewer = std::make_unique<SdlCabinetViewer>(
            control, m_loop, [](const std::string& p) { return p; }, FrameTiming::Exact);
        m_viewer->onText = [this](const std::string& text) { m_answers.push_back(text); };
    }

    void TearDown() override {
        // The viewer was built on a control the form owns, so it is released before the form.
        m_viewer.reset();
        m_form.reset();
        TempFolderTest::TearDown();
    }

    // Writes a 64 × 16 BMP filled with one ARGB colour, first making the folder before the last
    // '/', e.g. "marquees" for "marquees/game.bmp".
    void writePicture(const std::string& relative, std::uint32_t colour) {
        makeFolder(relative.substr(0, relative.rfind('/')));
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, colour);
        SDL_SaveBMP(surface, path(relative).c_str());
        SDL_FreeSurface(surface);
    }

    // Joins 13 fields with '|': command, model file and folder, marquee file and folder, empty
    // fields, the video file with a folder only when one is given, and the pixel size.
    std::string showCommand(const std::string& model, const std::string& video = "") const {
        const std::string fields[] = {"show",
                                      model,
                                      path("models/"),
                                      "game.bmp",
                                      path("marquees/"),
                                      "",
                                      "",
                                      video,
                                      video.empty() ? "" : path("vids/"),
                                      "",
                                      "",
                                      std::to_string(kWidth),
                                      std::to_string(kHeight)};
        std::string command;
        for (const std::string& field : fields) {
            // The separator goes before every field but the first; since "show" is never empty,
            // later empty fields still keep their places, as in "||".
            command += (command.empty() ? "" : "|") + field;
        }
        return command;
    }

    // Plays the viewer and lets it say "ready".
    void playUntilReady() {
        m_viewer->play();
        m_loop.runUntil(m_clock.now() + kScriptAnswers.ready);
        ASSERT_EQ(m_answers, std::vector<std::string>{"ready"});
    }

    // Copies the control's picture into packed 32-bit pixels row by row, since a row's pitch may
    // exceed 4 × w bytes; no picture, or one that is not an SdlPicture, gives an empty vector.
    std::vector<std::uint32_t> shown() const {
        const auto* picture = dynamic_cast<const SdlPicture*>(m_viewer->control().picture().get());
        if (!picture) {
            return {};
        }
        const SDL_Surface* surface = picture->surface();
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * surface->h);
        for (int row = 0; row < surface->h; ++row) {
            std::memcpy(pixels.data() + static_cast<std::size_t>(row) * surface->w,
                        static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch,
                        static_cast<std::size_t>(surface->w) * 4);
        }
        return pixels;
    }

    // Members are built in declaration order: these three must stay above the desktop and loop
    // that take them, and the form and viewer below so they are destroyed first.
    SdlTextMeasurer m_measurer;
    SdlPictureDecoder m_decoder;
    ui::VirtualClock m_clock;
    ui::Desktop m_desktop{m_clock, m_measurer, m_decoder};
    ui::EventLoop m_loop{m_desktop, m_clock};
    std::unique_ptr<ui::Form> m_form;
    std::unique_ptr<SdlCabinetViewer> m_viewer;
    std::vector<std::string> m_answers;
};

TEST_F(SdlCabinetViewerTest, ShowDressesTheModelAndAnswersFinishedOnceItIsShown) {
    playUntilReady();
    m_viewer->sendCommand(showCommand("upright.glb"));
    // One millisecond short of kScriptAnswers.finished nothing new may have come; the next
    // millisecond must bring "finished".
    m_loop.runUntil(m_clock.now() + kScriptAnswers.finished - 1);
    EXPECT_EQ(m_answers, std::vector<std::string>{"ready"}) << "as the headless viewer";
    m_loop.runUntil(m_clock.now() + 1);
    EXPECT_EQ(m_answers, (std::vector<std::string>{"ready", "finished"}));
    const std::vector<std::uint32_t> pixels = shown();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), kMarqueeColour), 100)
        << "the marquee picture is on the model";
    m_loop.runUntil(m_clock.now() + 2000);
    EXPECT_EQ(m_answers.size(), 2u) << "one answer per show";
}

TEST_F(SdlCabinetViewerTest, TheModelTurnsWithTimeAndHoldsStillAfterSpeedZero) {
    playUntilReady();
    m_viewer->sendCommand(showCommand("upright.glb"));
    m_loop.runUntil(m_clock.now() + 100);
    const std::vector<std::uint32_t> turning = shown();
    m_loop.runUntil(m_clock.now() + 500);
    EXPECT_NE(shown(), turning);

    m_viewer->sendCommand("speedrot|0");
    // The still picture, taken 20 ms after speed zero, must stay the same for 500 ms more.
    m_loop.runUntil(m_clock.now() + 20);
    const std::vector<std::uint32_t> still = shown();
    m_loop.runUntil(m_clock.now() + 500);
    EXPECT_EQ(shown(), still);
}

TEST_F(SdlCabinetViewerTest, TheVideoPlaysOnTheScreenOfAStillModel) {
    makeFolder("vids");
    ASSERT_TRUE(test::makePreviewVideo(path("vids/game.rm"), test::PreviewFormat::RealVideo2, 2.0,
                                       160, 120));
    playUntilReady();
    m_viewer->sendCommand(showCommand("upright.glb", "game.rm"));
    // Stopping the turn at once means any change between the two pictures can only come from the
    // video.
    m_viewer->sendCommand("speedrot|0");
    m_loop.runUntil(m_clock.now() + 300);
    const std::vector<std::uint32_t> first = shown();
    m_loop.runUntil(m_clock.now() + 500);
    EXPECT_NE(shown(), first) << "the video's pictures change on the screen";
}

TEST_F(SdlCabinetViewerTest, AngleIsAFunctionOfTimeAtTheDefaultSpeed) {
    playUntilReady();
    const ui::Milliseconds start = m_clock.now();
    m_viewer->sendCommand(showCommand("upright.glb"));
    // angleAt is asked before the loop runs, so the angle follows from the clock alone; the
    // expectations require two speed steps in the first second and, after speedrot|-1, one step
    // taken back over the next.
    EXPECT_DOUBLE_EQ(m_viewer->angleAt(start + 1000), kStartAngle + 2 * kDegreesPerSpeedStep);
    m_loop.runUntil(start + 1000);
    m_viewer->sendCommand("speedrot|-1");
    EXPECT_DOUBLE_EQ(m_viewer->angleAt(start + 2000), kStartAngle + kDegreesPerSpeedStep);
}

// "finished" comes all the same, so the browser goes on as without a model.
TEST_F(SdlCabinetViewerTest, ModelThatCannotBeDrawnLeavesTheBoxEmptyAndIsFinishedAtOnce) {
    writeFile("models/corrupt.w3d", "glTF this is not a model");
    writeFile("models/empty.w3d", "");
    // Each round stops and clears the answers first, so every model meets a freshly played viewer;
    // the first stop reaches a viewer never played.
    for (const char* model : {"corrupt.w3d", "empty.w3d", "missing.w3d"}) {
        SCOPED_TRACE(model);
        m_viewer->stop();
        m_answers.clear();
        playUntilReady();
        m_viewer->sendCommand(showCommand(model));
        m_loop.runUntil(m_clock.now() + 1000);
        EXPECT_EQ(m_answers, (std::vector<std::string>{"ready", "finished"}));
        EXPECT_FALSE(m_viewer->control().picture());
    }
}

TEST_F(SdlCabinetViewerTest, StopClearsTheBoxAndNoAnswerFollows) {
    playUntilReady();
    m_viewer->sendCommand(showCommand("upright.glb"));
    m_viewer->stop();
    m_loop.runUntil(m_clock.now() + 1000);
    EXPECT_EQ(m_answers, std::vector<std::string>{"ready"});
    EXPECT_FALSE(m_viewer->control().picture());
    EXPECT_FALSE(m_viewer->running());
}

TEST_F(SdlCabinetViewerTest, CommandsBeforeReadyAreNotCarriedOut) {
    m_viewer->play();
    // Sent before the loop has run, so before "ready"; after 500 ms it still has left no picture
    // and no answer.
    m_viewer->sendCommand(showCommand("upright.glb"));
    m_loop.runUntil(m_clock.now() + 500);
    EXPECT_EQ(m_answers, std::vector<std::string>{"ready"});
    EXPECT_FALSE(m_viewer->control().picture());
}

TEST_F(SdlCabinetViewerTest, OnTheRealClockFramesAreDrawnAheadAndShownOnTheNextTick) {
    ui::Control& control = m_form->addControl("Sw2", ui::ControlKind::Viewer3d);
    control.move(0, 0, kWidth * ui::kTwipsPerPixel, kHeight * ui::kTwipsPerPixel);
    // A second control and viewer on the same form, on Realtime timing; this local viewer goes
    // before TearDown resets the form.
    SdlCabinetViewer viewer(
        control, m_loop, [](const std::string& p) { return p; }, FrameTiming::Realtime);
    std::vector<std::string> answers;
    viewer.onText = [&](const std::string& text) { answers.push_back(text); };
    viewer.play();
    m_loop.runUntil(m_clock.now() + 1);
    viewer.sendCommand(showCommand("upright.glb"));
    // Right after the command nothing is shown, since a Realtime frame is drawn ahead and only
    // shown on a later tick.
    EXPECT_FALSE(control.picture()) << "nothing waited for";
    // At most ten rounds of settle() and one frame interval each, stopping as soon as both answers
    // are in.
    for (int step = 0; step < 10 && answers.size() < 2; ++step) {
        viewer.settle();
        m_loop.runUntil(m_clock.now() + kFrameInterval);
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"ready", "finished"}));
    EXPECT_TRUE(control.picture());
}

} // namespace
} // namespace arv::sdl
