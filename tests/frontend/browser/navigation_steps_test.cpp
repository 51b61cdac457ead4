// The navigation's steps as the repeat timers call them: pages, letters with their anchor,
// rows, directories and the random game, with the row they land on, the page drawn around it,
// the path label and the move sound.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/browser/navigation.h"
#include "tests/frontend/browser/browser_parts.h"

namespace arv::frontend {
namespace {

using test::BrowserParts;
using Step = void (Navigation::*)();

// The slot of an 11-row page that shows the highlighted row.
constexpr int kHighlightedSlot = 5;

// Row r gets the title "Game " followed by 1000 + r, so a check can rebuild the expected label
// from the row alone; every title shares the initial "G".
std::vector<std::string> numberedTitles(int count) {
    std::vector<std::string> titles;
    for (int row = 0; row < count; ++row) {
        titles.push_back("Game " + std::to_string(1000 + row));
    }
    return titles;
}

// Two initials of A, two of B and one of C. With the shift held, page steps go by initial: from
// row 0 the next letter is row 2 "Bravo", then row 4 "Comet", and a letter back from 4 lands on
// row 3 "Bronze", the last B.
const std::vector<std::string> kInitials = {"Alpha", "Apex", "Bravo", "Bronze", "Comet"};
// Directories of 2, 3 and 1 titles; showDirectories sets lastDirectory to 2, so steps past either
// end can be seen to wrap.
const std::vector<std::vector<std::string>> kThreeDirectories = {
    {"A", "B"}, {"C", "D", "E"}, {"F"}};

using NavigationStepsTest = BrowserParts;

// Each case rebuilds the catalogue, highlights its start row and runs its steps. It then checks
// the directory, the row, the title in the middle slot, the path label and how many move sounds
// played.
TEST_F(NavigationStepsTest, StepsLandOnTheirRowAndDrawIt) {
    constexpr Step kPageOn = &Navigation::pageOnTick;
    constexpr Step kPageBack = &Navigation::pageBackTick;
    constexpr Step kRowDown = &Navigation::rowDownTick;
    constexpr Step kDirectoryOn = &Navigation::directoryOnTick;
    constexpr Step kDirectoryBack = &Navigation::directoryBackTick;
    // from is the highlighted row before the steps; shiftHeld turns page steps into letter steps;
    // highlighted is the text expected in slot 5; moveSounds counts plays of pop.mp3.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> directories;
        int from;
        bool shiftHeld;
        std::vector<Step> steps;
        int directory;
        int row;
        const char* highlighted;
        const char* path;
        int moveSounds;
    };
    // Page distances trace as 2 × 5 = 10 rows: 50 goes to 60 and 11 goes to 1. 95 would reach 105
    // and stops at 99; 8 would reach -2 and stops at 0. Directory steps expect no move sound, and
    // the second directory case goes 0 to 2 and back to 0.
    const Case cases[] = {
        {"a page on stops at the last row",
         {numberedTitles(100)},
         95,
         false,
         {kPageOn},
         0,
         99,
         "Game 1099",
         "Directory 0",
         1},
        {"a page back stops at the first row",
         {numberedTitles(100)},
         8,
         false,
         {kPageBack},
         0,
         0,
         "Game 1000",
         "Directory 0",
         1},
        {"a page back moves twice the highlighted slot",
         {numberedTitles(100)},
         11,
         false,
         {kPageBack},
         0,
         1,
         "Game 1001",
         "Directory 0",
         1},
        {"a page on moves twice the highlighted slot",
         {numberedTitles(100)},
         50,
         false,
         {kPageOn},
         0,
         60,
         "Game 1060",
         "Directory 0",
         1},
        {"pages on at the last row stay there, drawn and sounded",
         {numberedTitles(5)},
         4,
         false,
         {kPageOn, kPageOn, kPageOn, kPageOn},
         0,
         4,
         "Game 1004",
         "Directory 0",
         4},
        {"the next letter", {kInitials}, 0, true, {kPageOn}, 0, 2, "Bravo", "Directory 0", 1},
        {"the next letter again",
         {kInitials},
         0,
         true,
         {kPageOn, kPageOn},
         0,
         4,
         "Comet",
         "Directory 0",
         2},
        {"the previous letter lands on the last row of the initial before",
         {kInitials},
         0,
         true,
         {kPageOn, kPageOn, kPageBack},
         0,
         3,
         "Bronze",
         "Directory 0",
         3},
        {"row steps leave the anchor behind",
         {kInitials},
         0,
         true,
         {kRowDown, kRowDown, kPageOn},
         0,
         2,
         "Bravo",
         "Directory 0",
         3},
        {"from the anchor on the next letter goes on",
         {kInitials},
         0,
         true,
         {kRowDown, kRowDown, kPageOn, kPageOn},
         0,
         4,
         "Comet",
         "Directory 0",
         4},
        {"the previous directory wraps to the last, at the top",
         kThreeDirectories,
         1,
         false,
         {kDirectoryBack},
         2,
         0,
         "F",
         "Directory 2",
         0},
        {"the next directory wraps to the first",
         kThreeDirectories,
         1,
         false,
         {kDirectoryBack, kDirectoryOn},
         0,
         0,
         "A",
         "Directory 0",
         0},
        {"the next directory starts at the top",
         kThreeDirectories,
         1,
         false,
         {kDirectoryOn},
         1,
         0,
         "C",
         "Directory 1",
         0},
    };
    // showDirectories clears the catalogue and letterAnchorRow for each case, but shiftHeld lives
    // in browsing and would carry over, so it is set again below.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showDirectories(c.directories);
        highlight(c.from);
        // The page distances and kHighlightedSlot both assume the 11-row list area set up by the
        // fixture.
        ASSERT_EQ(listPage.slotCount, 11);
        ASSERT_EQ(navigation.highlightedRow(), c.from);
        browsing.shiftHeld = c.shiftHeld;
        // Reset after highlight(), so only sounds made by the steps are counted.
        moveSounds = 0;
        // Each step is called through its member pointer, the way a repeat timer would fire it.
        for (const Step step : c.steps) {
            (navigation.*step)();
        }
        EXPECT_EQ(browsing.selection.directory(), c.directory);
        EXPECT_EQ(navigation.highlightedRow(), c.row);
        // The highlighted row is always drawn in slot 5, so that label names the row the steps
        // landed on.
        EXPECT_EQ(main.listLabel(kHighlightedSlot).text(), c.highlighted);
        EXPECT_EQ(main.pathLabel().text(), c.path);
        EXPECT_EQ(moveSounds, c.moveSounds);
    }
}

// Three directories of 50 titles make lastDirectory 2. Each of 20 draws must pick directory 0 or 1
// and a row below 49, draw it, label its path and launch it.
TEST_F(NavigationStepsTest, RandomGameNeverComesFromTheLastDirectoryAndLaunches) {
    showDirectories({numberedTitles(50), numberedTitles(50), numberedTitles(50)});
    constexpr int kAttempts = 20;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        SCOPED_TRACE(attempt);
        navigation.RandomIt();
        const int directory = browsing.selection.directory();
        const int row = navigation.highlightedRow();
        EXPECT_NE(directory, browsing.lastDirectory);
        EXPECT_LT(row, 49) << "nor the last row";
        EXPECT_EQ(main.listLabel(kHighlightedSlot).text(), "Game " + std::to_string(1000 + row));
        EXPECT_EQ(main.pathLabel().text(), "Directory " + std::to_string(directory));
        // The draw is seeded from the clock.
        runFor(7);
    }
    // One launch for each RandomIt call.
    EXPECT_EQ(launches, kAttempts);
}

} // namespace
} // namespace arv::frontend
