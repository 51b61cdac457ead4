// The search overlay: the character wheel, the cursor, and the search that wraps to the top
// and hides the overlay when it finds a title only there.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

// Characters in the order Up steps through them, wrapping at both ends; after l comes n, then m,
// then o.
constexpr std::string_view kWheel = "_0123456789abcdefghijklnmopqrstuvwxyz";

class SearchTest : public test::BrowserTest {
protected:
    FrontEndParts& startSearching(std::vector<std::string> titles, int row) {
        FrontEndParts& frontEnd = startBrowsing(
            {std::move(titles)}, "[BookKeeping]\r\ntempLi=" + std::to_string(row) + "\r\n");
        press(ui::vk::kMenu, 10, ui::kAltMask);
        return frontEnd;
    }
    // Turns the wheel up to each letter, then moves the cursor right onto a copy of it.
    void type(const FrontEndParts& frontEnd, std::string_view letters) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            // Up presses from the character in slot i to the wanted one, wrapping: from "_" at 0
            // to "p" at 26 is 26 presses. Every letter must be on the wheel.
            const std::size_t from = kWheel.find(character(frontEnd, static_cast<int>(i)));
            const std::size_t to = kWheel.find(letters[i]);
            for (std::size_t step = from; step != to; step = (step + 1) % kWheel.size()) {
                keyDown(ui::vk::kUp);
            }
            // Right after every letter but the last adds the next slot as a copy, and the wheel
            // starts from there.
            if (i + 1 < letters.size()) {
                keyDown(ui::vk::kRight);
            }
        }
    }
    void select() { keyDown(ui::vk::kControl, ui::kCtrlMask); }
    std::string character(const FrontEndParts& frontEnd, int index) const {
        return frontEnd.searchForm.control("searchChar", index).text();
    }
};

TEST_F(SearchTest, SelectOnAFreshOverlayMovesOneRowDownAndWrapsFromTheLast) {
    struct Case {
        int from;
        int expected;
    };
    // From row 1 of four, select goes to row 2; from row 3 it wraps to row 0, and the overlay
    // stays.
    for (const Case& c : {Case{1, 2}, Case{3, 0}}) {
        SCOPED_TRACE(c.from);
        FrontEndParts& frontEnd = startSearching({"A", "B", "C", "D"}, c.from);
        ASSERT_TRUE(frontEnd.searchForm.active());
        EXPECT_TRUE(frontEnd.browsing.launchBusy) << "the browser is deactivated under the overlay";
        select();
        EXPECT_EQ(row(frontEnd), c.expected);
        EXPECT_TRUE(frontEnd.searchForm.shown());
    }
}

TEST_F(SearchTest, FindsTitlesContainingTheTextInAnyCase) {
    FrontEndParts& frontEnd =
        startSearching({"Alpha Beta", "Galaxian", "Ms. PAC-Man", "Space Pacer", "Zaxxon"}, 0);
    type(frontEnd, "pac");
    select();
    // "pac" matches "Ms. PAC-Man" in any case; the next select finds "Space Pacer" below it.
    EXPECT_EQ(row(frontEnd), 2);
    EXPECT_EQ(frontEnd.main.listLabel(5).text(), "Ms. PAC-Man");
    select();
    EXPECT_EQ(row(frontEnd), 3) << "the overlay stays for the next match below";
    EXPECT_TRUE(frontEnd.searchForm.shown());
}

TEST_F(SearchTest, BlankStandsForASpaceAndAMatchOnlyAboveHidesTheOverlay) {
    FrontEndParts& frontEnd = startSearching({"Alpha Beta", "Galaxian", "Zaxxon"}, 1);
    // "_" matches the space in "Alpha Beta", which lies above row 1, so the search wraps and hides
    // the overlay.
    type(frontEnd, "a_b");
    select();
    EXPECT_EQ(row(frontEnd), 0);
    EXPECT_FALSE(frontEnd.searchForm.shown());
    EXPECT_TRUE(frontEnd.main.active());
    press(ui::vk::kMenu, 10, ui::kAltMask);
    EXPECT_EQ(character(frontEnd, 2), "b") << "hidden, not closed: the text is kept";
}

TEST_F(SearchTest, WheelOrderAndTheCursor) {
    FrontEndParts& frontEnd = startSearching({"A"}, 0);
    // Down from "_" wraps to "z", and Up from "z" returns to "_".
    keyDown(ui::vk::kDown);
    EXPECT_EQ(character(frontEnd, 0), "z");
    keyDown(ui::vk::kUp);
    EXPECT_EQ(character(frontEnd, 0), "_");
    type(frontEnd, "l");
    const char* expected[] = {"n", "m", "o"};
    for (const char* letter : expected) {
        keyDown(ui::vk::kUp);
        EXPECT_EQ(character(frontEnd, 0), letter);
    }
    const double width = frontEnd.searchForm.width();
    keyDown(ui::vk::kRight);
    EXPECT_EQ(character(frontEnd, 1), "o") << "right at the end copies the last character";
    EXPECT_GT(frontEnd.searchForm.width(), width);
    const ui::Control& second = frontEnd.searchForm.control("searchChar", 1);
    EXPECT_EQ(second.foreColour(), frontEnd.skinScheme.highlightColour);
    keyDown(ui::vk::kLeft);
    keyDown(ui::vk::kLeft);
    keyDown(ui::vk::kUp);
    EXPECT_EQ(character(frontEnd, 0), "p");

    // Escape unloads the overlay; reopening starts over with a single blank slot.
    keyDown(ui::vk::kEscape);
    EXPECT_FALSE(frontEnd.searchForm.loaded());
    EXPECT_TRUE(frontEnd.main.active());
    EXPECT_FALSE(loop.quitting()) << "Esc closes the overlay, not the front end";
    press(ui::vk::kMenu, 10, ui::kAltMask);
    EXPECT_EQ(character(frontEnd, 0), "_");
    EXPECT_EQ(frontEnd.searchForm.findControl("searchChar", 1), nullptr);
}

// Each character keeps the place it got when added; the form reaches past the rightmost one
// by the margin left of the first, whatever the letters' widths.
TEST_F(SearchTest, OverlayHoldsEveryCharacterWhateverTheLettersWidths) {
    // With w at 250 and i at 40, slot 0 sits at the margin of 100; slot 1 is added right of "w" at
    // 350, ending at 600, so the width is 700. Changing slot 0 to "i" moves nothing.
    measurer.setCharacterWidth('w', 250);
    measurer.setCharacterWidth('i', 40);
    FrontEndParts& frontEnd = startSearching({"A"}, 0);
    const ui::Form& overlay = frontEnd.searchForm;
    const auto expectAllInside = [&] {
        const double margin = overlay.control("searchChar", 0).left();
        double right = 0;
        for (int index = 0; const ui::Control* c = overlay.findControl("searchChar", index);
             ++index) {
            right = std::max(right, c->left() + c->width());
        }
        EXPECT_DOUBLE_EQ(overlay.width(), right + margin);
    };
    expectAllInside();
    type(frontEnd, "ww");
    expectAllInside();
    keyDown(ui::vk::kLeft);
    type(frontEnd, "i");
    EXPECT_EQ(character(frontEnd, 0), "i");
    expectAllInside();
    EXPECT_DOUBLE_EQ(overlay.width(), 100 + 250 + 250 + 100) << "_ gave the margin";
}

TEST_F(SearchTest, FindsTitlesBeyondRowFourThousand) {
    std::vector<std::string> titles;
    for (int row = 0; row < 4500; ++row) {
        titles.push_back("Game " + std::to_string(10000 + row));
    }
    // The only title containing "zz" is at row 4321, above the start at 4400, so the search has to
    // wrap.
    titles[4321] = "Game Zzyzx";
    FrontEndParts& frontEnd = startSearching(std::move(titles), 4400);
    ASSERT_EQ(row(frontEnd), 4400);
    type(frontEnd, "zz");
    select();
    EXPECT_EQ(row(frontEnd), 4321) << "found above the highlight";
    EXPECT_FALSE(frontEnd.searchForm.shown());
}

} // namespace
} // namespace arv::frontend
