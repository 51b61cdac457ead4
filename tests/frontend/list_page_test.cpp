// The page of games: slots, columns, the highlighted slot, thumbnail cells, pulse and blink.
#include <gtest/gtest.h>

#include <string>

#include "frontend/browser/list_page.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

using test::FrontEndTest;

// Every text line measures 200 twips high, so an area of 2200 holds 11 rows.
constexpr double kRowHeight = 200;

void setList(FrontEnd& frontEnd, std::string style, double columns, double areaHeight,
             double areaWidth = 3000) {
    frontEnd.skinLayout.listStyle = std::move(style);
    frontEnd.skinLayout.listColumns = columns;
    frontEnd.main.control("Shape1").move(1000, 500, areaWidth, areaHeight);
}

void addRows(FrontEnd& frontEnd, int count, int current) {
    ui::Control& rows = frontEnd.main.control("List1");
    for (int row = 0; row < count; ++row) {
        rows.addItem("Game " + std::to_string(row));
    }
    rows.setListIndex(current);
}

std::string labelText(const FrontEnd& frontEnd, int slot) {
    return frontEnd.main.control("ll", slot).text();
}

TEST_F(FrontEndTest, TextListSlotsAndTheHighlightedSlot) {
    struct Case {
        double columns;
        double rows;
        int slotCount;
        int highlightSlot;
    };
    const Case cases[] = {{1, 11, 11, 5}, {1, 10, 10, 5}, {3, 10, 30, 15}, {0, 4, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + " columns of " + std::to_string(c.rows));
        FrontEnd& frontEnd = create();
        setList(frontEnd, "list", c.columns, c.rows * kRowHeight);
        SetListSize(frontEnd);
        EXPECT_EQ(frontEnd.listPage.slotCount, c.slotCount);
        EXPECT_EQ(frontEnd.listPage.highlightSlot, c.highlightSlot);
        EXPECT_NE(frontEnd.main.findControl("ll", c.slotCount - 1), nullptr);
        EXPECT_EQ(frontEnd.main.findControl("ll", c.slotCount), nullptr);
    }
}

TEST_F(FrontEndTest, SlotsRunDownEachColumnThenAcross) {
    FrontEnd& frontEnd = create();
    setList(frontEnd, "list", 3, 10 * kRowHeight);
    SetListSize(frontEnd);
    const MainForm& main = frontEnd.main;
    EXPECT_EQ(main.control("ll", 9).top(), 500 + 9 * kRowHeight);
    EXPECT_EQ(main.control("ll", 10).top(), 500);
    EXPECT_EQ(main.control("ll", 10).left(), 2000);
    EXPECT_EQ(main.control("ll", 3).alignment(), ui::TextAlignment::Centre);

    addRows(frontEnd, 40, 20);
    RefreshList(frontEnd);
    const ui::Control& highlighted = main.control("ll", 15);
    EXPECT_EQ(highlighted.text(), "Game 20");
    EXPECT_EQ(highlighted.width(), 700) << "sized to its own text";
    EXPECT_GT(highlighted.z(), main.control("ll", 29).z());
}

TEST_F(FrontEndTest, RowsBeforeTheFirstShowBlankLabels) {
    FrontEnd& frontEnd = create();
    setList(frontEnd, "", 1, 11 * kRowHeight);
    SetListSize(frontEnd);
    addRows(frontEnd, 3, 0);
    RefreshList(frontEnd);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(labelText(frontEnd, slot), "");
    }
    EXPECT_EQ(labelText(frontEnd, 5), "Game 0");
    EXPECT_EQ(labelText(frontEnd, 7), "Game 2");
    EXPECT_EQ(labelText(frontEnd, 8), "");
    EXPECT_EQ(frontEnd.skinLayout.listStyle, "list");
}

TEST_F(FrontEndTest, ThumbnailCellsStopWhereSpacingLeavesNoRoom) {
    FrontEnd& frontEnd = create();
    setList(frontEnd, "snap", 1, 1000, 1500);
    frontEnd.main.control("xlist", 0).move(0, 0, 500, 500);
    frontEnd.skinLayout.thumbSpacing = 0;
    SetListSize(frontEnd);
    EXPECT_EQ(frontEnd.listPage.slotCount, 6);
    EXPECT_EQ(frontEnd.listPage.highlightSlot, 3);
    EXPECT_TRUE(frontEnd.main.control("shphigh").visible());

    frontEnd.skinLayout.thumbSpacing = 10;
    SetListSize(frontEnd);
    EXPECT_EQ(frontEnd.listPage.slotCount, 2)
        << "a third cell wraps, and the second row would leave the area";
    EXPECT_EQ(frontEnd.listPage.highlightSlot, 1);
    EXPECT_EQ(frontEnd.main.control("xlist", 1).left(), 1510);
    EXPECT_EQ(frontEnd.main.findControl("list", 2), nullptr);
}

TEST_F(FrontEndTest, PulseMultipliesThePackedColour) {
    FrontEnd& frontEnd = create();
    setList(frontEnd, "list", 1, 11 * kRowHeight);
    SetListSize(frontEnd);
    frontEnd.skinScheme.highlightColour = 0x0000FF;
    frontEnd.settings.pulseHighlight = true;
    const ui::Colour expected[] = {32, 64, 128, 255, 255, 128, 64};
    const ui::Control& label = frontEnd.main.control("ll", 5);
    for (ui::Colour colour : expected) {
        pulseHighlightTick(frontEnd);
        EXPECT_EQ(label.foreColour(), colour);
    }
    pulseHighlightTick(frontEnd);
    EXPECT_EQ(frontEnd.listPage.pulseStep, 0);
    EXPECT_EQ(label.foreColour(), 64u) << "the eighth tick changes nothing";

    frontEnd.settings.pulseHighlight = false;
    frontEnd.main.timer("timhigh").setEnabled(true);
    pulseHighlightTick(frontEnd);
    EXPECT_FALSE(frontEnd.main.timer("timhigh").enabled());
}

TEST_F(FrontEndTest, LaunchBlinkGrowsLoadingDotsInTextListsOnly) {
    FrontEnd& frontEnd = create();
    setList(frontEnd, "list", 1, 11 * kRowHeight);
    SetListSize(frontEnd);
    ui::Control& status = frontEnd.main.control("lblStatus");
    status.setText("Loading");
    launchBlinkTick(frontEnd);
    EXPECT_EQ(status.text(), ".Loading.");
    for (int tick = 0; tick < 7; ++tick) {
        launchBlinkTick(frontEnd);
    }
    EXPECT_EQ(status.text(), "........Loading........");
    launchBlinkTick(frontEnd);
    EXPECT_EQ(status.text(), "Loading");

    frontEnd.skinLayout.listStyle = "snap";
    launchBlinkTick(frontEnd);
    EXPECT_EQ(status.text(), "Loading");
}

TEST_F(FrontEndTest, ArrowsStandEdgeToEdgeAndFollowTheSkinFlags) {
    FrontEnd& frontEnd = create();
    MainForm& main = frontEnd.main;
    main.control("lblNav", 0).setLeft(100);
    main.control("lblNav", 0).setTop(4000);
    MoveNav(frontEnd);
    EXPECT_EQ(main.control("lblNav", 0).text(), "<< ");
    EXPECT_EQ(main.control("lblNav", 4).text(), " >>");
    EXPECT_EQ(main.control("lblNav", 1).left(), 100 + 300);
    EXPECT_EQ(main.control("lblNav", 4).left(), 100 + 300 + 400 + 300 + 400);
    EXPECT_EQ(main.control("lblNav", 4).top(), 4000);

    frontEnd.skinLayout.showNav = true;
    frontEnd.skinLayout.showPath = false;
    makeVis(frontEnd);
    EXPECT_TRUE(main.control("lblNav", 2).visible());
    EXPECT_FALSE(main.control("lblPath").visible());
}

} // namespace
} // namespace arv::frontend
