// Moving the highlight with held keys: rows, pages, letters with their anchor, directories
// and the random game, on the virtual clock at the default scroll rate, in short directories
// and in one longer than 4000 rows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/browser/navigation.h"
#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

using test::BrowserTest;

// kRight and kLeft move the highlight a page at a time, ten rows on the eleven-slot list, or to
// another initial while kShiftKey is held.
constexpr int kRight = ui::vk::kRight;
constexpr int kLeft = ui::vk::kLeft;
// Holding 'C' sets browsing.shiftHeld, which turns the page keys into letter jumps; held with a
// Control press it also picks the random game in the tests below.
constexpr int kShiftKey = 'C';
// One tick of the page timer (14 ms at the default rate) and none of the row timers (45 ms).
constexpr ui::Milliseconds kOnePageTick = 20;

// Settings text that puts the highlight at row, with tempdr=0, when handed to startBrowsing, as
// the checks of row() right after each start show.
std::string savedAt(int row) {
    return "[BookKeeping]\r\ntempdr=0\r\ntempLi=" + std::to_string(row) + "\r\n";
}

TEST_F(BrowserTest, PageJumpsLandOnTheEndsWithoutWrapping) {
    struct Case {
        int from;
        int key;
        int expected;
    };
    // Pages are ten rows: 50 goes to 60, 95 stops at 99, the last of 100 rows, and 8 stops at 0
    // instead of wrapping, while 11 lands on 1.
    const Case cases[] = {{95, kRight, 99}, {8, kLeft, 0}, {11, kLeft, 1}, {50, kRight, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from row " + std::to_string(c.from));
        FrontEndParts& frontEnd = startBrowsing({numberedTitles(100)}, savedAt(c.from));
        ASSERT_EQ(frontEnd.listPage.slotCount, 11);
        ASSERT_EQ(row(frontEnd), c.from);
        press(c.key, kOnePageTick);
        EXPECT_EQ(row(frontEnd), c.expected);
        // Slot 5 is the middle of the eleven, where the highlighted row's title is drawn;
        // numberedTitles names row n "Game " followed by 1000 + n.
        EXPECT_EQ(frontEnd.main.listLabel(5).text(), "Game " + std::to_string(1000 + c.expected));
        // A page key sounds once per tick whether or not the row changes; the counter is zeroed so
        // the next case counts only its own press.
        EXPECT_EQ(moveSounds, 1);
        moveSounds = 0;
    }
}

TEST_F(BrowserTest, HeldRowKeyStepsOncePerIntervalAndStopsAtTheLastRow) {
    struct Case {
        ui::Milliseconds hold;
        int expected;
    };
    // Row ticks come every 45 ms: held 40 ms no tick has fired, held 100 ms the ticks at 45 and 90
    // give row 2, and held 1000 ms the highlight stops at row 4, the last of five.
    const Case cases[] = {{40, 0}, {100, 2}, {1000, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        FrontEndParts& frontEnd = startBrowsing({numberedTitles(5)});
        press(ui::vk::kDown, c.hold);
        EXPECT_EQ(row(frontEnd), c.expected);
        runFor(200);
        EXPECT_EQ(row(frontEnd), c.expected) << "the release stops the repeat";
        // bookKeeping.savedRow is kept equal to the row the highlight reached.
        EXPECT_EQ(frontEnd.bookKeeping.savedRow, c.expected);
    }
}

// The keyboard's own repeats of a held key never step by themselves: the row timer runs on.
// Under StepOnPress the press steps at once and the hold delay comes before the repeats.
TEST_F(BrowserTest, KeyboardRepeatsAndStepOnPressKeepOneStepPerTimerTick) {
    struct Case {
        bool stepOnPress;
        bool keyboardRepeats;
        ui::Milliseconds hold;
        int expected;
    };
    // Without StepOnPress the keyboard's repeats change nothing: 40 ms still gives 0 and 100 ms
    // gives 2. With it the press itself steps to 1; a 390 ms hold ends inside the hold delay so
    // nothing more follows, while 470 ms adds two 45 ms ticks to the press's step for row 3, with
    // or without repeats.
    const Case cases[] = {
        {false, true, 40, 0}, {false, true, 100, 2}, {true, false, 40, 1},
        {true, true, 390, 1}, {true, true, 470, 3},  {true, false, 470, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stepOnPress ? "StepOnPress" : "timer steps") +
                     (c.keyboardRepeats ? " with repeats, " : ", ") + std::to_string(c.hold));
        FrontEndParts& frontEnd =
            startBrowsing({numberedTitles(40)}, std::string("[SpecialOptions]\r\nStepOnPress=") +
                                                    (c.stepOnPress ? "1" : "0"));
        if (c.keyboardRepeats) {
            pressRepeating(ui::vk::kDown, c.hold);
        } else {
            press(ui::vk::kDown, c.hold);
        }
        EXPECT_EQ(row(frontEnd), c.expected);
        runFor(500);
        EXPECT_EQ(row(frontEnd), c.expected) << "the release stops the repeat";
        // Once the key is up, timdown's interval must be back at the 45 ms row rate, so the next
        // press starts from the row rate.
        EXPECT_EQ(frontEnd.main.timdown().interval(), 45) << "the hold delay ends with the press";
    }
}

TEST_F(BrowserTest, UnderStepOnPressPagesAndDirectoriesMoveAtThePress) {
    // Saved at row 50 of the first of two directories, so a page forward and a directory change
    // can both be seen.
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(100), numberedTitles(3)},
                                            "[SpecialOptions]\r\nStepOnPress=1\r\n" + savedAt(50));
    keyDown(kRight);
    EXPECT_EQ(row(frontEnd), 60) << "one page at the key-down";
    // Held 300 ms, less than the 390 ms the row case needed to stay within the hold delay, the
    // page key adds no second page before its release.
    runFor(300);
    keyUp(kRight);
    EXPECT_EQ(row(frontEnd), 60);
    // 'X' moves to the next directory as soon as it goes down, before any timer tick.
    keyDown('X');
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 1);
    keyUp('X');
}

TEST_F(BrowserTest, UnderStepOnPressTheJoystickActsAtThePressAndRepeatsAfterTheHoldDelay) {
    // Ten directories, the first of 40 rows and the rest of two each, leave room for several
    // directory steps without wrapping; b1 is bound to NextPath.
    std::vector<std::vector<std::string>> directories(10, numberedTitles(2));
    directories[0] = numberedTitles(40);
    FrontEndParts& frontEnd = startBrowsing(directories, "[SpecialOptions]\r\nStepOnPress=1\r\n"
                                                         "[Joystick]\r\nb1=NextPath\r\n");
    joystick.setState({true, 32767, 65535, 0});
    runFor(300);
    joystick.setState({true, 32767, 32767, 0});
    runFor(300);
    EXPECT_EQ(row(frontEnd), 1) << "the stick held shorter than the hold delay";

    joystick.setState({true, 32767, 32767, 2});
    runFor(300);
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 1) << "a button held shorter than the delay";
    // Held 800 ms in all, past the hold delay, the button goes on repeating, so at least two more
    // directories follow the first.
    runFor(500);
    joystick.setState({true, 32767, 32767, 0});
    EXPECT_GE(frontEnd.browsing.selection.directory(), 3) << "held on, it repeats at every poll";
}

TEST_F(BrowserTest, HeldPageKeyAtTheLastRowKeepsRedrawingAndSounding) {
    // At the last row a held page key still ticks every 14 ms: 60 ms covers ticks at 14, 28, 42
    // and 56, four sounds with the row unchanged.
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(5)}, savedAt(4));
    press(kRight, 60);
    EXPECT_EQ(row(frontEnd), 4);
    EXPECT_EQ(moveSounds, 4);
}

TEST_F(BrowserTest, LetterJumpsCompareWithTheAnchorRow) {
    // Initials are A, A, B, B, C: a forward jump lands on the first row of the next initial, a
    // backward one on the last row of the initial before.
    FrontEndParts& frontEnd = startBrowsing({{"Alpha", "Apex", "Bravo", "Bronze", "Comet"}});
    keyDown(kShiftKey);
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 2) << "Bravo";
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 4) << "Comet";
    press(kLeft, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 3) << "Bronze, the last row of the initial before";
    keyUp(kShiftKey);
    EXPECT_FALSE(frontEnd.browsing.shiftHeld);

    // Row steps leave the anchor behind: moved from Alpha down to Bravo, the next letter
    // stays on Bravo, then goes on to Comet.
    FrontEndParts& again = startBrowsing({{"Alpha", "Apex", "Bravo", "Bronze", "Comet"}});
    // 100 ms of the down key is two 45 ms ticks, Alpha to Bravo.
    press(ui::vk::kDown, 100);
    ASSERT_EQ(row(again), 2);
    keyDown(kShiftKey);
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(again), 2);
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(again), 4);
}

TEST_F(BrowserTest, DirectoriesWrapAroundAndStartAtTheTop) {
    // Three directories with a saved row of 1; lastDirectory holds the last index, 2. 80 ms covers
    // one 68 ms directory tick at the default rate, so each press moves exactly one directory.
    FrontEndParts& frontEnd = startBrowsing({{"A", "B"}, {"C", "D", "E"}, {"F"}}, savedAt(1));
    ASSERT_EQ(frontEnd.browsing.lastDirectory, 2);
    // 'Z' from directory 0 wraps back to directory 2, and the row starts at 0, not at the saved 1.
    press('Z', 80);
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 2);
    EXPECT_EQ(row(frontEnd), 0);
    EXPECT_EQ(frontEnd.main.pathLabel().text(), "Directory 2");
    // 'X' from directory 2 wraps forward to 0, whose first title "A" shows in the middle slot.
    press('X', 80);
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 0);
    EXPECT_EQ(frontEnd.main.listLabel(5).text(), "A");
}

TEST_F(BrowserTest, RandomGameNeverComesFromTheLastDirectoryAndLaunches) {
    // Two directories of 50 rows: every pick must come from directory 0 and from a row below 49,
    // so neither the last directory nor the last row is chosen, and each pick launches.
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(50), numberedTitles(50)}, "");
    for (int attempt = 0; attempt < 5; ++attempt) {
        // 'C' held down with a 10 ms Control press carrying kCtrlMask asks for a random game.
        keyDown('C');
        press(ui::vk::kControl, 10, ui::kCtrlMask);
        keyUp('C');
        runFor(7);
        EXPECT_EQ(frontEnd.browsing.selection.directory(), 0);
        EXPECT_LT(row(frontEnd), 49);
    }
    EXPECT_EQ(launches, 5);
}

// 4500 titles, 180 per initial from A to Y.
std::vector<std::string> longDirectory() {
    std::vector<std::string> titles;
    // row / 180 gives the initial: rows 0 to 179 are A, and row 4499 falls in Y, the 25th letter.
    for (int row = 0; row < 4500; ++row) {
        titles.push_back(std::string(1, static_cast<char>('A' + row / 180)) + " Game " +
                         std::to_string(10000 + row));
    }
    return titles;
}

TEST_F(BrowserTest, EveryRowOfALongDirectoryIsShownAndReached) {
    // Saved row 4400 lies in Y, which spans rows 4320 to 4499; X spans 4140 to 4319.
    FrontEndParts& frontEnd = startBrowsing({longDirectory(), longDirectory()}, savedAt(4400));
    ASSERT_EQ(frontEnd.navigation.rowCount(), 4500);
    ASSERT_EQ(row(frontEnd), 4400) << "the saved row is restored";
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 4410);
    keyDown(kShiftKey);
    // A backward letter jump from row 4410 in Y lands on the last X row.
    press(kLeft, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 4319) << "the last X";
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 4320) << "the first Y";
    // With no initial after Y, the forward jump goes to the last row, 4499.
    press(kRight, kOnePageTick);
    EXPECT_EQ(row(frontEnd), 4499);
    EXPECT_EQ(frontEnd.main.listLabel(5).text(), "Y Game 14499");
    keyUp(kShiftKey);

    int beyondFourThousand = 0;
    // Thirty picks, none on the last row and at least one at or past row 4000, show the pick
    // reaches past the first 4000 rows.
    for (int attempt = 0; attempt < 30; ++attempt) {
        keyDown('C');
        press(ui::vk::kControl, 10, ui::kCtrlMask);
        keyUp('C');
        runFor(7);
        EXPECT_LT(row(frontEnd), 4499);
        beyondFourThousand += row(frontEnd) >= 4000 ? 1 : 0;
    }
    EXPECT_GT(beyondFourThousand, 0) << "the random game comes from the whole directory";
}

} // namespace
} // namespace arv::frontend
