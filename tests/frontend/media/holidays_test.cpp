// The holiday effects on the parts they stand on: which day starts which, the tune and its
// copy, the falling shapes, the greeting flash and the list colours.
#include "frontend/media/holidays.h"

#include <string>

#include <gtest/gtest.h>

#include "frontend/presentation/main_form.h"
#include "tests/frontend/media/holidays_parts.h"

namespace arv::frontend {
namespace {

using test::HolidayParts;
using test::HolidaysTest;

TEST_F(HolidaysTest, TheDayDecidesTheEffectTuneAndShapes) {
    struct Case {
        int month;
        int day;
        const char* tune; // "" for no holiday
        bool halloween;
    };
    // Christmas and Halloween each start effects with their own tune, while the day before
    // Christmas and the day after Halloween start none.
    const Case cases[] = {
        {12, 25, "peanuts.mid", false},
        {10, 31, "undertaker.mid", true},
        {12, 24, "", false},
        {11, 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // Each case gets a fresh temporary folder, so a tune copied in one case is not there in
        // the next.
        TearDown();
        SetUp();
        // Both source files exist, so the day's tune can be copied whichever of them it is taken
        // from.
        writeFile("decryption.enc", std::string(4000, 'x'));
        writeFile("encryption.dec", std::string(4000, 'y'));
        HolidayParts& parts = startOn(c.month, c.day);
        MainForm& main = parts.main;
        const bool holiday = *c.tune != '\0';

        EXPECT_EQ(main.timSnow().enabled(), holiday);
        EXPECT_EQ(main.timRotCol().enabled(), holiday);
        EXPECT_EQ(parts.holidays.halloweenMode, c.halloween);
        // Without a holiday no falling shapes are created, so shape 1 is not found.
        if (!holiday) {
            EXPECT_EQ(main.findControl("shpSnow", 1), nullptr);
            continue;
        }
        // The tune plays on the background player as a one-entry playlist, at track 0 with a count
        // of 0.
        EXPECT_EQ(parts.mpBg.fileName(), path(c.tune));
        EXPECT_EQ(parts.music.playlist, path(c.tune));
        EXPECT_EQ(parts.music.trackIndex, 0);
        EXPECT_EQ(parts.music.trackCount, 0);
        // Shapes 1 to kSnowCount fall: Halloween's are ovals four times as tall as they are wide,
        // falling 600 to 664 per step, and Christmas's are bordered circles falling 60 to 124, so
        // each range is 64 wide.
        for (int i = 1; i <= kSnowCount; ++i) {
            const ui::Control& shape = main.snowShape(i);
            const int speed = parts.holidays.snowSpeed[i];
            EXPECT_TRUE(shape.visible());
            EXPECT_EQ(shape.drawMode(), c.halloween ? ui::DrawMode::Copy : ui::DrawMode::Or);
            if (c.halloween) {
                EXPECT_EQ(shape.shapeType(), ui::ShapeType::Oval);
                EXPECT_EQ(shape.backColour(), ui::rgb(64, 0, 64));
                EXPECT_LT(shape.width(), 35);
                EXPECT_DOUBLE_EQ(shape.height(), 4 * shape.width());
                EXPECT_TRUE(speed >= 600 && speed <= 664) << speed;
            } else {
                EXPECT_EQ(shape.shapeType(), ui::ShapeType::Circle);
                EXPECT_EQ(shape.borderColour(), ui::rgb(224, 224, 224));
                EXPECT_EQ(shape.borderWidth(), 3);
                EXPECT_LT(shape.width(), 25);
                EXPECT_DOUBLE_EQ(shape.height(), shape.width());
                EXPECT_TRUE(speed >= 60 && speed <= 124) << speed;
            }
        }
        // Shape 0 is the greeting flash, not one of the falling shapes.
        const ui::Control& flash = main.snowShape(0);
        EXPECT_EQ(flash.drawMode(), c.halloween ? ui::DrawMode::Xor : ui::DrawMode::Or);
        EXPECT_EQ(flash.shapeType(),
                  c.halloween ? ui::ShapeType::Rectangle : ui::ShapeType::Circle);
    }
}

TEST_F(HolidaysTest, TheTuneIsCopiedOnlyWhenMissing) {
    writeFile("decryption.enc", "first tune");
    // The first start copies decryption.enc to peanuts.mid; the second finds peanuts.mid already
    // there and keeps its text, even though the source now differs.
    startOn(12, 25);
    EXPECT_EQ(readFile("peanuts.mid"), "first tune");

    TearDown();
    SetUp();
    writeFile("decryption.enc", "source changed");
    writeFile("peanuts.mid", "copied before");
    startOn(12, 25);
    EXPECT_EQ(readFile("peanuts.mid"), "copied before");
}

TEST_F(HolidaysTest, AShapeReachingTheBottomReappearsAtTheTopAtANewLeft) {
    HolidayParts& parts = startOn(12, 25);
    Holidays& holidays = parts.holidays;
    const ui::Twips height = parts.main.height();
    // Shape 7 stands one step above the bottom, with a left outside the form; shape 8, starting at
    // the top, shows that 30 ms makes exactly one fall step.
    holidays.snowY[7] = height - holidays.snowSpeed[7];
    holidays.snowX[7] = -1;
    holidays.snowY[8] = 0;
    parts.runFor(30);

    // Reaching the bottom puts shape 7 back at the top with a left inside the form, and its
    // control follows the stored position.
    EXPECT_EQ(holidays.snowY[7], 0);
    EXPECT_GE(holidays.snowX[7], 0);
    EXPECT_LT(holidays.snowX[7], parts.main.width());
    EXPECT_EQ(parts.main.snowShape(7).top(), 0);
    EXPECT_EQ(parts.main.snowShape(7).left(), holidays.snowX[7]);
    EXPECT_EQ(holidays.snowY[8], holidays.snowSpeed[8]);
}

TEST_F(HolidaysTest, ChristmasGreetingTurnsRedThenGreen) {
    HolidayParts& parts = startOn(12, 25);
    // The snow timer is stopped; each round below re-enables timkillligh, and 50 ms later the
    // greeting text is set with the next colour in turn, starting with red.
    parts.main.timSnow().setEnabled(false);
    ui::Control& label = parts.main.pathLabel();
    const ui::Colour red = ui::rgb(255, 0, 0);
    const ui::Colour green = ui::rgb(0, 255, 0);
    label.setForeColour(ui::rgb(255, 255, 255));
    for (const ui::Colour colour : {red, green, red}) {
        parts.main.timkillligh().setEnabled(true);
        parts.runFor(50);
        EXPECT_EQ(label.text(), "Merry Christmas");
        EXPECT_EQ(label.foreColour(), colour);
    }
}

TEST_F(HolidaysTest, ListColoursAlternateAndTheHighlightStandsOut) {
    HolidayParts& parts = startOn(12, 25);
    parts.main.timSnow().setEnabled(false);
    // There are three slots with the middle one highlighted, and copies of label 0 make labels 1
    // and 2 exist.
    parts.listPage.slotCount = 3;
    parts.listPage.highlightSlot = 1;
    for (int slot = 1; slot < 3; ++slot) {
        parts.main.copyControl(parts.main.listLabel(0), slot);
    }
    const ui::Colour blue = ui::rgb(0, 128, 255);
    const ui::Colour white = ui::rgb(255, 255, 255);
    const ui::Colour red = ui::rgb(255, 0, 0);
    const bool phase = parts.holidays.colourPhase;
    // After 300 ms the phase has flipped: slots 0 and 2 turn white when the phase is true and blue
    // when it is false, the highlighted slot stays red, and the next 300 ms swaps white and blue.
    parts.runFor(300);
    ASSERT_NE(parts.holidays.colourPhase, phase);
    const ui::Colour even = parts.holidays.colourPhase ? white : blue;
    const ui::Colour odd = parts.holidays.colourPhase ? blue : white;
    EXPECT_EQ(parts.main.listLabel(0).foreColour(), even);
    EXPECT_EQ(parts.main.listLabel(1).foreColour(), red);
    EXPECT_EQ(parts.main.listLabel(2).foreColour(), even);
    parts.runFor(300);
    EXPECT_EQ(parts.main.listLabel(0).foreColour(), odd);
    EXPECT_EQ(parts.main.listLabel(2).foreColour(), odd);
}

} // namespace
} // namespace arv::frontend
