// The browser's key table, the shift functions, the joystick and the mouse, driven through
// desktop events on the virtual clock.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

using test::BrowserTest;

// Held in these tests as the shift-function key that changes what the row, search and select keys
// do.
constexpr int kShiftKey = 'C';

const ui::Control& statusLabel(const FrontEndParts& frontEnd) {
    return frontEnd.main.statusLabel();
}

// VolRate sets the starting effects volume, and each shifted Up or Down key steps it by 100. The
// range is held between -3000 and 0: -1000 down twice gives -1200, -3000 down stays -3000, -50 up
// gives 0, and -1000 up three times gives -700. The background player sits 200 below.
TEST_F(BrowserTest, ShiftedRowKeysStepTheVolumeOncePerKeyDown) {
    struct Case {
        const char* volRate;
        int key;
        int presses;
        int expected;
    };
    const Case cases[] = {
        {"-1000", ui::vk::kDown, 2, -1200},
        {"-3000", ui::vk::kDown, 1, -3000},
        {"-50", ui::vk::kUp, 1, 0},
        {"-1000", ui::vk::kUp, 3, -700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.volRate) + " key " + std::to_string(c.key));
        FrontEndParts& frontEnd =
            startBrowsing({numberedTitles(20)}, std::string("[BookKeeping]\r\nVolRate=") +
                                                    c.volRate + "\r\ntempLi=10\r\n");
        keyDown(kShiftKey);
        // The key goes down again with no key up and 200 ms between presses; each key down counts
        // exactly once, with no extra steps for the time held.
        for (int press = 0; press < c.presses; ++press) {
            keyDown(c.key);
            runFor(200);
        }
        EXPECT_EQ(row(frontEnd), 10) << "the highlight does not move";
        EXPECT_EQ(mpFX.volume(), c.expected);
        EXPECT_EQ(mpBg.volume(), c.expected - 200);
        EXPECT_EQ(statusLabel(frontEnd).text(), std::to_string(c.expected));
        EXPECT_TRUE(statusLabel(frontEnd).visible());
        // Releasing the keys clears the status text and hides the label.
        keyUp(c.key);
        keyUp(kShiftKey);
        EXPECT_EQ(statusLabel(frontEnd).text(), "");
        EXPECT_FALSE(statusLabel(frontEnd).visible());
    }
}

TEST_F(BrowserTest, ShiftedSearchKeyTogglesSoundAndTheMessageHidesAfter300Ms) {
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(3)});
    // A larger file than the one-byte effect, so playback is still under way when sound is muted.
    writeFile("themes/Arvello/pop.mp3", std::string(1000, 'x'));
    mpFX.setFileName(path("themes/Arvello/pop.mp3"));
    mpFX.play();
    keyDown(kShiftKey);
    keyDown(ui::vk::kMenu, ui::kAltMask);
    EXPECT_TRUE(frontEnd.bookKeeping.soundMuted);
    EXPECT_EQ(statusLabel(frontEnd).text(), "Sound OFF");
    EXPECT_EQ(mpFX.playState(), media::PlayState::Stopped);
    EXPECT_EQ(mpFX.fileName(), "");
    EXPECT_FALSE(frontEnd.searchForm.loaded()) << "no search while the shift key is held";
    // Just past the 300 ms display time: the label hides but keeps its text.
    runFor(310);
    EXPECT_FALSE(statusLabel(frontEnd).visible());
    EXPECT_EQ(statusLabel(frontEnd).text(), "Sound OFF");
    // Releasing Menu first makes the next press a fresh key down rather than a repeat.
    keyUp(ui::vk::kMenu);
    keyDown(ui::vk::kMenu, ui::kAltMask);
    EXPECT_FALSE(frontEnd.bookKeeping.soundMuted);
    EXPECT_EQ(statusLabel(frontEnd).text(), "Sound ON");
    EXPECT_TRUE(statusLabel(frontEnd).visible());
}

// Ctrl+Right and Alt+Right open info page 4, and Shift+Left opens page 5. Each case expects one
// showInfo call, the focus timer off, and both the row and the letter anchor still at the restored
// 12.
TEST_F(BrowserTest, PageKeysWithAModifierOpenTheFlyerAndCabinetPages) {
    struct Case {
        int key;
        int shiftMask;
        int infoPage;
    };
    const Case cases[] = {
        {ui::vk::kRight, ui::kCtrlMask, 4},
        {ui::vk::kLeft, ui::kShiftMask, 5},
        {ui::vk::kRight, ui::kAltMask, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        FrontEndParts& frontEnd =
            startBrowsing({numberedTitles(30)}, "[BookKeeping]\r\ntempLi=12\r\n");
        keyDown(c.key, c.shiftMask);
        runFor(50);
        EXPECT_EQ(frontEnd.browsing.infoPage, c.infoPage);
        EXPECT_EQ(infoOpenings, 1);
        EXPECT_FALSE(frontEnd.main.timkeepfocus().enabled());
        EXPECT_EQ(row(frontEnd), 12) << "no page jump";
        EXPECT_EQ(frontEnd.navigation.letterAnchorRow, 12);
        // The counters belong to the fixture and outlive each fresh start, so they are zeroed per
        // case.
        infoOpenings = 0;
    }
}

// With no binding, Control launches; uiselect=13 moves select to Return and Control stops
// launching. The last case binds code 53, the '5' key, and still expects no launch.
TEST_F(BrowserTest, SelectFollowsItsBindingButNeverTheFiveKey) {
    struct Case {
        const char* keys;
        int pressed;
        int launches;
    };
    const Case cases[] = {
        {"", ui::vk::kControl, 1},
        {"[Keys]\r\nuiselect=13\r\n", ui::vk::kReturn, 1},
        {"[Keys]\r\nuiselect=13\r\n", ui::vk::kControl, 0},
        {"[Keys]\r\nuiSelect=53\r\n", 53, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " pressing " + std::to_string(c.pressed));
        startBrowsing({numberedTitles(3)}, c.keys);
        press(c.pressed, 10);
        EXPECT_EQ(launches, c.launches);
        launches = 0;
    }
}

TEST_F(BrowserTest, ClickMovesTheClickedTitleIntoTheHighlightAndDoubleClickLaunches) {
    // tempLi=1 puts row 1 in slot 5, so slot 8 holds row 4, slot 0 would hold row -1 and stays
    // blank, and slot 6 holds row 4 + 1 = 5 once row 4 is highlighted.
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(10)}, "[BookKeeping]\r\ntempLi=1\r\n");
    MainForm& main = frontEnd.main;
    desktop.mouseOn(main.listLabel(8), ui::MouseAction::Click, ui::MouseButton::Left, 0);
    EXPECT_EQ(row(frontEnd), 4);
    EXPECT_EQ(frontEnd.bookKeeping.savedRow, 4);
    desktop.mouseOn(main.listLabel(0), ui::MouseAction::Click, ui::MouseButton::Left, 0);
    EXPECT_EQ(row(frontEnd), 4) << "a blank label moves nowhere";
    EXPECT_EQ(launches, 0);
    desktop.mouseOn(main.listLabel(6), ui::MouseAction::DblClick, ui::MouseButton::Left, 0);
    EXPECT_EQ(row(frontEnd), 5);
    EXPECT_EQ(launches, 1);
}

// A plain press on the path label steps from directory 0 to 1. The two Ctrl presses then step back
// to 0 and wrap to 2, the last directory.
TEST_F(BrowserTest, PathLabelChangesTheDirectoryCtrlGoingBack) {
    FrontEndParts& frontEnd = startBrowsing({{"A"}, {"B"}, {"C"}});
    ui::Control& path = frontEnd.main.pathLabel();
    desktop.mouseOn(path, ui::MouseAction::Down, ui::MouseButton::Left, 0);
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 1);
    desktop.mouseOn(path, ui::MouseAction::Up, ui::MouseButton::Left, 0);
    runFor(600);
    desktop.mouseOn(path, ui::MouseAction::Down, ui::MouseButton::Left, ui::kCtrlMask);
    desktop.mouseOn(path, ui::MouseAction::Up, ui::MouseButton::Left, ui::kCtrlMask);
    runFor(600);
    desktop.mouseOn(path, ui::MouseAction::Down, ui::MouseButton::Left, ui::kCtrlMask);
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 2);
}

// A button held on the list turns sideways motion into row steps; at the right edge the
// pointer jumps back to the left so the motion can go on.
TEST_F(BrowserTest, RowScrollModeFollowsThePointerAndWrapsIt) {
    // tempLi=10 starts the highlight at row 10, in the middle slot that is pressed.
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(20)}, "[BookKeeping]\r\ntempLi=10\r\n");
    ui::Control& slot = frontEnd.main.listLabel(5);
    desktop.mouseOn(slot, ui::MouseAction::Down, ui::MouseButton::Left, 0);
    EXPECT_TRUE(frontEnd.main.timscroller2().enabled());
    // Twips are turned into pixels for a pointer row inside slot 5.
    const double y = (slot.top() + 10) / ui::kTwipsPerPixel;
    desktop.mouseMovedTo(400, y);
    runFor(100);
    EXPECT_EQ(row(frontEnd), 11);
    desktop.mouseMovedTo(300, y);
    runFor(100);
    EXPECT_EQ(row(frontEnd), 10);
    // Near the right edge the row still steps, and the pointer is expected to be moved back to x
    // 31 on the same line.
    desktop.mouseMovedTo(795, y);
    runFor(100);
    EXPECT_EQ(row(frontEnd), 11);
    const auto& calls = display.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "setPointerPosition 31 " + std::to_string(static_cast<int>(y))),
              calls.end());
    // Releasing the button turns the scroll timer off, so later motion leaves row 11 alone.
    desktop.mouseOn(slot, ui::MouseAction::Up, ui::MouseButton::Left, 0);
    EXPECT_FALSE(frontEnd.main.timscroller2().enabled());
    desktop.mouseMovedTo(500, y);
    runFor(300);
    EXPECT_EQ(row(frontEnd), 11);
}

TEST_F(BrowserTest, StickMovesLikeTheKeysAndButtonsActByTheirNames) {
    // b0 maps to select, b1 to NextPath and the left direction to PREVPATH; tempLi=5 makes any
    // stick motion show as a row above 5.
    FrontEndParts& frontEnd = startBrowsing(
        {numberedTitles(40), numberedTitles(2)},
        "[Joystick]\r\nb0=select\r\nb1=NextPath\r\nleft=PREVPATH\r\n[BookKeeping]\r\ntempLi=5\r\n");
    // Holding the second axis at 65535 moves the highlight past row 5; setting it back to 32767
    // stops the motion.
    joystick.setState({true, 32767, 65535, 0});
    runFor(300);
    joystick.setState({true, 32767, 32767, 0});
    runFor(300);
    const int afterStick = row(frontEnd);
    EXPECT_GT(afterStick, 5);
    runFor(300);
    EXPECT_EQ(row(frontEnd), afterStick) << "leaving the zone lets go of the key";

    // Button mask 1 is b0 (select) and mask 2 is b1 (NextPath); mask 3 holds both and is expected
    // to do nothing.
    joystick.setState({true, 32767, 32767, 1});
    runFor(140);
    joystick.setState({true, 32767, 32767, 0});
    EXPECT_EQ(launches, 1);
    joystick.setState({true, 32767, 32767, 3});
    runFor(300);
    EXPECT_EQ(launches, 1) << "two buttons at once do nothing";
    joystick.setState({true, 32767, 32767, 2});
    runFor(140);
    joystick.setState({true, 32767, 32767, 0});
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 1);
    // The first axis at 0 triggers the left binding, PREVPATH, taking directory 1 back to 0.
    joystick.setState({true, 0, 32767, 0});
    runFor(140);
    joystick.setState({true, 32767, 32767, 0});
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 0);
}

// Deactivation sets launchBusy and stops the joystick poll timer; activation clears the flag and
// starts the timer again.
TEST_F(BrowserTest, DeactivationBlocksSelectAndStopsTheJoystick) {
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(3)});
    EXPECT_TRUE(frontEnd.main.timjoy().enabled());
    desktop.applicationDeactivated();
    EXPECT_TRUE(frontEnd.browsing.launchBusy);
    EXPECT_FALSE(frontEnd.main.timjoy().enabled());
    desktop.applicationActivated();
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
    EXPECT_TRUE(frontEnd.main.timjoy().enabled()) << "polled for the whole run";
}

} // namespace
} // namespace arv::frontend
