// The page of games: slots, columns, the highlighted slot, thumbnail cells, pulse and blink.
#include <string>

#include <gtest/gtest.h>

#include "frontend/presentation/list_page.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

using test::FrontEndTest;

// Every text line measures 200 twips high, so an area of 2200 holds 11 rows.
constexpr double kRowHeight = 200;

// Shape1's bounds are the area the slots are laid out in, here from left 1000 and top 500; with
// the default width 3000 and three columns, each column is 1000 wide, so the second column starts
// at 2000.
void setList(FrontEndParts& frontEnd, std::string style, double columns, double areaHeight,
             double areaWidth = 3000) {
    frontEnd.skinLayout.listStyle = std::move(style);
    frontEnd.skinLayout.listColumns = columns;
    frontEnd.main.control("Shape1").move(1000, 500, areaWidth, areaHeight);
}

// Rows are captioned "Game 0", "Game 1" and so on, and `current` becomes the selected row, which
// the highlighted slot shows.
void addRows(FrontEndParts& frontEnd, int count, int current) {
    ui::Control& rows = frontEnd.main.rowList();
    for (int row = 0; row < count; ++row) {
        rows.addItem("Game " + std::to_string(row));
    }
    frontEnd.browsing.selection.setRow(current);
}

std::string labelText(const FrontEndParts& frontEnd, int slot) {
    return frontEnd.main.listLabel(slot).text();
}

TEST_F(FrontEndTest, TextListSlotsAndTheHighlightedSlot) {
    struct Case {
        double columns;
        double rows;
        int slotCount;
        int highlightSlot;
    };
    // The highlighted slot is the slot count halved and rounded down: 11 gives 5, 10 gives 5 and 3
    // × 10 = 30 gives 15; a column count of 0 still lays out one column of 4 slots, with slot 2
    // highlighted.
    const Case cases[] = {{1, 11, 11, 5}, {1, 10, 10, 5}, {3, 10, 30, 15}, {0, 4, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns of " + std::to_string(c.rows));
        FrontEndParts& frontEnd = create();
        setList(frontEnd, "list", c.columns, c.rows * kRowHeight);
        frontEnd.listPage.SetListSize();
        EXPECT_EQ(frontEnd.listPage.slotCount, c.slotCount);
        EXPECT_EQ(frontEnd.listPage.highlightSlot, c.highlightSlot);
        // There is one label control "ll" per slot: index slotCount - 1 exists and index slotCount
        // does not.
        EXPECT_NE(frontEnd.main.findControl("ll", c.slotCount - 1), nullptr);
        EXPECT_EQ(frontEnd.main.findControl("ll", c.slotCount), nullptr);
    }
}

TEST_F(FrontEndTest, SlotsRunDownEachColumnThenAcross) {
    FrontEndParts& frontEnd = create();
    setList(frontEnd, "list", 3, 10 * kRowHeight);
    frontEnd.listPage.SetListSize();
    const MainForm& main = frontEnd.main;
    // Ten rows of 200 fill a column, so slot 9 ends the first column at 500 + 1800 = 2300, and
    // slot 10 starts the second column back at the top.
    EXPECT_EQ(main.listLabel(9).top(), 500 + 9 * kRowHeight);
    EXPECT_EQ(main.listLabel(10).top(), 500);
    EXPECT_EQ(main.listLabel(10).left(), 2000);
    EXPECT_EQ(main.listLabel(3).alignment(), ui::TextAlignment::Centre);

    // With 40 rows, row 20 selected and slot 15 highlighted, slot s shows row 20 + (s - 15), and
    // the highlighted label is drawn above the others.
    addRows(frontEnd, 40, 20);
    frontEnd.listPage.RefreshList();
    const ui::Control& highlighted = main.listLabel(15);
    EXPECT_EQ(highlighted.text(), "Game 20");
    EXPECT_EQ(highlighted.width(), 700) << "sized to its own text";
    EXPECT_GT(highlighted.z(), main.listLabel(29).z());
}

TEST_F(FrontEndTest, RowsBeforeTheFirstShowBlankLabels) {
    FrontEndParts& frontEnd = create();
    setList(frontEnd, "", 1, 11 * kRowHeight);
    frontEnd.listPage.SetListSize();
    addRows(frontEnd, 3, 0);
    frontEnd.listPage.RefreshList();
    // Row 0 is shown in slot 5, so slots 0 to 4 would show rows -5 to -1 and stay blank; slot 8
    // would show row 3, past the last of the three rows.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(labelText(frontEnd, slot), "");
    }
    EXPECT_EQ(labelText(frontEnd, 5), "Game 0");
    EXPECT_EQ(labelText(frontEnd, 7), "Game 2");
    EXPECT_EQ(labelText(frontEnd, 8), "");
    EXPECT_EQ(frontEnd.skinLayout.listStyle, "list");
}

TEST_F(FrontEndTest, ThumbnailCellsStopWhereSpacingLeavesNoRoom) {
    FrontEndParts& frontEnd = create();
    // The area is 1500 × 1000 from (1000, 500) and each cell is 500 × 500: with no spacing, three
    // cells fit across and two fit down, giving 6 slots with slot 3 highlighted.
    setList(frontEnd, "snap", 1, 1000, 1500);
    frontEnd.main.listBox(0).move(0, 0, 500, 500);
    frontEnd.skinLayout.thumbSpacing = 0;
    frontEnd.listPage.SetListSize();
    EXPECT_EQ(frontEnd.listPage.slotCount, 6);
    EXPECT_EQ(frontEnd.listPage.highlightSlot, 3);
    EXPECT_TRUE(frontEnd.main.highlightFrame().visible());

    // With spacing 10, the second cell stands at 1000 + 500 + 10 = 1510, and a third would reach
    // 2520, past the right edge at 2500; a second row starting at 1010 would end at 1510, past the
    // bottom at 1500.
    frontEnd.skinLayout.thumbSpacing = 10;
    frontEnd.listPage.SetListSize();
    EXPECT_EQ(frontEnd.listPage.slotCount, 2)
        << "a third cell wraps, and the second row would leave the area";
    EXPECT_EQ(frontEnd.listPage.highlightSlot, 1);
    EXPECT_EQ(frontEnd.main.listBox(1).left(), 1510);
    EXPECT_EQ(frontEnd.main.findControl("list", 2), nullptr);
}

TEST_F(FrontEndTest, PulseMultipliesThePackedColour) {
    FrontEndParts& frontEnd = create();
    setList(frontEnd, "list", 1, 11 * kRowHeight);
    frontEnd.listPage.SetListSize();
    frontEnd.skinScheme.highlightColour = 0x0000FF;
    frontEnd.settings.pulseHighlight = true;
    // These are 255 times 1/8, 1/4, 1/2, 1, 1, 1/2 and 1/4, one step per tick; for example, 255 /
    // 8 = 31.875 shows as 32.
    const ui::Colour expected[] = {32, 64, 128, 255, 255, 128, 64};
    const ui::Control& label = frontEnd.main.listLabel(5);
    for (ui::Colour colour : expected) {
        frontEnd.listPage.pulseHighlightTick();
        EXPECT_EQ(label.foreColour(), colour);
    }
    // After seven steps the step counter is back at 0, and that tick leaves the colour as it was.
    frontEnd.listPage.pulseHighlightTick();
    EXPECT_EQ(frontEnd.listPage.pulseStep, 0);
    EXPECT_EQ(label.foreColour(), 64u) << "the eighth tick changes nothing";

    // With pulsing off, a tick switches its own timer, timhigh, off.
    frontEnd.settings.pulseHighlight = false;
    frontEnd.main.timhigh().setEnabled(true);
    frontEnd.listPage.pulseHighlightTick();
    EXPECT_FALSE(frontEnd.main.timhigh().enabled());
}

TEST_F(FrontEndTest, LaunchBlinkGrowsLoadingDotsInTextListsOnly) {
    FrontEndParts& frontEnd = create();
    setList(frontEnd, "list", 1, 11 * kRowHeight);
    frontEnd.listPage.SetListSize();
    ui::Control& status = frontEnd.main.statusLabel();
    status.setText("Loading");
    // Each tick adds one dot on both sides; the ninth tick restores the bare text, and in the
    // thumbnail style ticks leave it alone.
    frontEnd.listPage.launchBlinkTick();
    EXPECT_EQ(status.text(), ".Loading.");
    for (int tick = 0; tick < 7; ++tick) {
        frontEnd.listPage.launchBlinkTick();
    }
    EXPECT_EQ(status.text(), "........Loading........");
    frontEnd.listPage.launchBlinkTick();
    EXPECT_EQ(status.text(), "Loading");

    frontEnd.skinLayout.listStyle = "snap";
    frontEnd.listPage.launchBlinkTick();
    EXPECT_EQ(status.text(), "Loading");
}

TEST_F(FrontEndTest, ArrowsStandEdgeToEdgeAndFollowTheSkinFlags) {
    FrontEndParts& frontEnd = create();
    MainForm& main = frontEnd.main;
    main.navArrow(0).setLeft(100);
    main.navArrow(0).setTop(4000);
    // The arrows stand edge to edge from arrow 0: each left is the previous left plus that arrow's
    // width (300 and 400 in turn from arrow 0), and all share arrow 0's top.
    frontEnd.listPage.MoveNav();
    EXPECT_EQ(main.navArrow(0).text(), "<< ");
    EXPECT_EQ(main.navArrow(4).text(), " >>");
    EXPECT_EQ(main.navArrow(1).left(), 100 + 300);
    EXPECT_EQ(main.navArrow(4).left(), 100 + 300 + 400 + 300 + 400);
    EXPECT_EQ(main.navArrow(4).top(), 4000);

    frontEnd.skinLayout.showNav = true;
    frontEnd.skinLayout.showPath = false;
    // showNav and showPath decide whether the arrows and the path label are visible.
    frontEnd.listPage.makeVis();
    EXPECT_TRUE(main.navArrow(2).visible());
    EXPECT_FALSE(main.pathLabel().visible());
}

} // namespace
} // namespace arv::frontend
