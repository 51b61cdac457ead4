// The start-up in order, from the blanker shown to the browser handed to the player, on the
// start-up's own parts and the headless display.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/startup/startup_parts.h"

namespace arv::frontend {
namespace {

using test::StartupParts;
using test::StartupTest;

// True when the recorded calls hold this exact call text.
bool called(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(StartupTest, DisplayModeAndWindowSizeFollowTheSettings) {
    struct Case {
        const char* settings;
        const char* modeChange; // nullptr: none expected
        double width;
        double height;
    };
    // Window sizes are in twips at 15 per pixel, so 800 × 600 gives 12000 × 9000. With 1024 × 600
    // the mode is kept but the window is 15360 × 9000. With a 0 on either side the window fills
    // the 1024 × 768 desktop, 15360 × 11520.
    const Case cases[] = {
        {"", "changeMode 800 600 16 60", 12000, 9000},
        {"[Arvello]\r\nxres=1024\r\nyres=600\r\n", nullptr, 15360, 9000},
        {"[Arvello]\r\nyres=0\r\n", nullptr, 15360, 11520},
        {"[Arvello]\r\nxres=640\r\nyres=480\r\nBitsa=32\r\nRefRa=75\r\n",
         "changeMode 640 480 32 75", 9600, 7200},
        {"[Arvello]\r\nxres=0\r\nyres=480\r\n", nullptr, 15360, 11520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Each case starts with a fresh folder and fixture state.
        TearDown();
        SetUp();
        writeFile("arvello.ini", c.settings);
        // A new display, so each case's calls are recorded on their own.
        display = headless::HeadlessDisplay();
        StartupParts& frontEnd = start();
        runFor(100);

        const auto& calls = display.calls();
        const bool changed = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
            // rfind from position 0 matches only a call that starts with changeMode.
            return call.rfind("changeMode", 0) == 0;
        });
        EXPECT_EQ(changed, c.modeChange != nullptr);
        if (c.modeChange) {
            EXPECT_TRUE(called(calls, c.modeChange));
        }
        EXPECT_EQ(frontEnd.main.width(), c.width);
        EXPECT_EQ(frontEnd.main.height(), c.height);
        EXPECT_TRUE(frontEnd.main.active());
    }
}

// A skin for a monitor turned a quarter is drawn on the canvas stood upright, 5760 wide and
// 7680 high, and fills the turned screen; half round, the canvas keeps its shape. The mode
// stays the physical one either way.
TEST_F(StartupTest, ATurnedScreenLaysTheBrowserOutForItsTurnedSize) {
    struct Case {
        const char* rotate;
        ui::ScreenRotation rotation;
        double width;
        double height;
    };
    // Quarter and three-quarter turns swap the sides to 11520 × 15360; upright and half turns keep
    // 15360 × 11520.
    const Case cases[] = {
        {"0", ui::ScreenRotation::Upright, 15360, 11520},
        {"90", ui::ScreenRotation::Quarter, 11520, 15360},
        {"180", ui::ScreenRotation::Half, 15360, 11520},
        {"270", ui::ScreenRotation::ThreeQuarters, 11520, 15360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotate);
        TearDown();
        SetUp();
        writeFile("arvello.ini",
                  std::string("[Arvello]\r\nxres=1024\r\nyres=768\r\nRotate=") + c.rotate + "\r\n");
        writeFile("themes/Arvello/skin.ini", "1080,2880,960,480\r\n-1\r\n");
        display = headless::HeadlessDisplay();
        StartupParts& frontEnd = start();
        runFor(100);

        EXPECT_EQ(desktop.rotation(), c.rotation);
        EXPECT_EQ(desktop.physicalScreen(), (ui::PixelSize{1024, 768}));
        EXPECT_EQ(frontEnd.settings.xres, 1024);
        EXPECT_EQ(frontEnd.main.width(), c.width);
        EXPECT_EQ(frontEnd.main.height(), c.height);
        // This is the scale from the design canvas to the form. 15360 / 7680 and 11520 / 5760 are
        // both 2, so in every case the screen's left of 2880 becomes 5760 and its width of 960
        // becomes 1920.
        const double fx = c.width / (ui::swapsSides(c.rotation) ? 5760 : 7680);
        EXPECT_EQ(frontEnd.main.control("xscreen").left(), 2880 * fx);
        EXPECT_EQ(frontEnd.main.control("xscreen").width(), 960 * fx);
        EXPECT_EQ(frontEnd.blanker.width(), c.width) << "the intro covers the turned screen";
    }
}

TEST_F(StartupTest, StartHidesTaskbarAndParksThePointerOffTheRightEdge) {
    start();
    runFor(100);
    // The first three calls, in order: the taskbar is hidden, the default mode is set, then the
    // pointer moves to x = 12000, the 800 × 600 form's width in twips, which is its right edge.
    const std::vector<std::string> expected = {"hideTaskbar", "changeMode 800 600 16 60",
                                               "setPointerPosition 12000 0"};
    ASSERT_GE(display.calls().size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), display.calls().begin()));
}

TEST_F(StartupTest, BrowserWaitsBehindTheBlankerUntilTheIntroEnds) {
    // A 500-byte intro, so on the clock players it ends at 500 ms.
    writeFile("themes/Arvello/intro.mpeg", std::string(500, 'v'));
    StartupParts& frontEnd = start();
    runSteps({
        waitStep(300),
        [&] {
            // At 300 ms the intro is still playing behind the active blanker.
            EXPECT_EQ(mpIntro.playState(), media::PlayState::Playing);
            EXPECT_TRUE(frontEnd.blanker.active());
        },
        waitStep(300),
        [&] {
            // At 600 ms the intro has ended, the blanker is gone, and the browser is active with
            // timScr running.
            EXPECT_EQ(mpIntro.playState(), media::PlayState::Stopped);
            EXPECT_FALSE(frontEnd.blanker.shown());
            EXPECT_TRUE(frontEnd.main.active());
            EXPECT_TRUE(frontEnd.main.timScr().enabled());
        },
    });
}

TEST_F(StartupTest, KeyCutsTheIntroShort) {
    // A 5000-byte intro that would run for 5 seconds if not cut short.
    writeFile("themes/Arvello/intro.mpeg", std::string(5000, 'v'));
    StartupParts& frontEnd = start();
    runSteps({
        waitStep(100),
        [&] { desktop.keyDown(32, 0); },
        waitStep(50),
        [&] {
            // 50 ms after the space key (code 32), the intro has stopped and the browser is
            // active.
            EXPECT_EQ(mpIntro.playState(), media::PlayState::Stopped);
            EXPECT_TRUE(frontEnd.main.active());
        },
    });
}

TEST_F(StartupTest, AfterAKeyStopsTheIntroTheHandOverComesTwoSecondsLater) {
    writeFile("themes/Arvello/intro.mpeg", std::string(5000, 'v'));
    std::vector<std::pair<media::PlayState, media::PlayState>> changes;
    StartupParts& frontEnd = start();
    runSteps({
        waitStep(100),
        [&] {
            // Wraps the handler the start-up installed, captured by copy, so each change is
            // recorded and still handled as before.
            mpIntro.onPlayStateChange = [&, handler = mpIntro.onPlayStateChange](
                                            media::PlayState oldState, media::PlayState newState) {
                changes.emplace_back(oldState, newState);
                handler(oldState, newState);
            };
            desktop.keyDown(40, 0);
        },
        waitStep(1990),
        [&] {
            // 1990 ms after key 40 stops the intro, the exit timer is still running; the browser
            // is shown but not yet handed over.
            EXPECT_TRUE(frontEnd.blanker.timexit().enabled());
            EXPECT_TRUE(frontEnd.main.shown());
        },
        waitStep(20),
        [&] {
            // By 2010 ms the timer has fired: it is off, the blanker is hidden, and the browser is
            // active.
            EXPECT_FALSE(frontEnd.blanker.timexit().enabled());
            EXPECT_FALSE(frontEnd.blanker.shown());
            EXPECT_TRUE(frontEnd.main.active());
        },
    });
    const std::vector<std::pair<media::PlayState, media::PlayState>> expected = {
        {media::PlayState::Playing, media::PlayState::Stopped}};
    // Exactly one state change is seen, from playing to stopped.
    EXPECT_EQ(changes, expected);
}

TEST_F(StartupTest, StartupDriverSetsTheScrollRatesAndParksTheRowList) {
    writeFile("arvello.ini", "[Arvello]\r\nlistScrollRate=45\r\n");
    StartupParts& frontEnd = start();
    runFor(100);
    EXPECT_EQ(frontEnd.main.timdown().interval(), 45);
    // The list timer takes the setting of 45 ms, and the joystick timer three times that, 135 ms.
    EXPECT_EQ(frontEnd.main.timjoy().interval(), 135);
    EXPECT_FALSE(frontEnd.main.Timer1().enabled());
    // The row list is parked below the form, with its top beyond height + 29999 twips.
    EXPECT_GT(frontEnd.main.rowList().top(), frontEnd.main.height() + 30000 - 1);
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
}

} // namespace
} // namespace arv::frontend
