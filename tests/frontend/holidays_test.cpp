// The holiday effects: which day starts which, the tune and its copy, the falling shapes, the
// greeting flash, the list colours and the music after a game.
#include "frontend/media/holidays.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/presentation/main_form.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

using test::FrontEndTest;

constexpr ui::Colour kOrange = ui::rgb(255, 128, 0);

class HolidaysTest : public FrontEndTest {
protected:
    FrontEndParts& startOn(int month, int day) {
        calendar.setDate({2026, month, day});
        FrontEndParts& frontEnd = start();
        runFor(100);
        return frontEnd;
    }
};

TEST_F(HolidaysTest, TheDayDecidesTheEffectTuneAndShapes) {
    struct Case {
        int month;
        int day;
        const char* tune; // "" for no holiday
        bool halloween;
    };
    const Case cases[] = {
        {12, 25, "peanuts.mid", false},
        {10, 31, "undertaker.mid", true},
        {12, 24, "", false},
        {11, 1, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        TearDown();
        SetUp();
        writeFile("decryption.enc", std::string(4000, 'x'));
        writeFile("encryption.dec", std::string(4000, 'y'));
        FrontEndParts& frontEnd = startOn(c.month, c.day);
        MainForm& main = frontEnd.main;
        const bool holiday = *c.tune != '\0';

        EXPECT_EQ(main.timSnow().enabled(), holiday);
        EXPECT_EQ(main.timRotCol().enabled(), holiday);
        EXPECT_EQ(frontEnd.holidays.halloweenMode, c.halloween);
        if (!holiday) {
            EXPECT_EQ(main.findControl("shpSnow", 1), nullptr);
            continue;
        }
        EXPECT_EQ(mpBg.fileName(), path(c.tune));
        EXPECT_EQ(frontEnd.music.state.playlist, path(c.tune));
        EXPECT_EQ(frontEnd.music.state.trackIndex, 0);
        EXPECT_EQ(frontEnd.music.state.trackCount, 0);
        for (int i = 1; i <= kSnowCount; ++i) {
            const ui::Control& shape = main.snowShape(i);
            const int speed = frontEnd.holidays.snowSpeed[i];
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
        const ui::Control& flash = main.snowShape(0);
        EXPECT_EQ(flash.drawMode(), c.halloween ? ui::DrawMode::Xor : ui::DrawMode::Or);
        EXPECT_EQ(flash.shapeType(),
                  c.halloween ? ui::ShapeType::Rectangle : ui::ShapeType::Circle);
    }
}

TEST_F(HolidaysTest, TheTuneIsCopiedOnlyWhenMissing) {
    writeFile("decryption.enc", "first tune");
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
    FrontEndParts& frontEnd = startOn(12, 25);
    Holidays& holidays = frontEnd.holidays;
    const ui::Twips height = frontEnd.main.height();
    holidays.snowY[7] = height - holidays.snowSpeed[7];
    holidays.snowX[7] = -1;
    holidays.snowY[8] = 0;
    runFor(30);

    EXPECT_EQ(holidays.snowY[7], 0);
    EXPECT_GE(holidays.snowX[7], 0);
    EXPECT_LT(holidays.snowX[7], frontEnd.main.width());
    EXPECT_EQ(frontEnd.main.snowShape(7).top(), 0);
    EXPECT_EQ(frontEnd.main.snowShape(7).left(), holidays.snowX[7]);
    EXPECT_EQ(holidays.snowY[8], holidays.snowSpeed[8]);
}

TEST_F(HolidaysTest, HalloweenFlashPlaysTheCommandSoundEvenWhenMuted) {
    writeFile("themes/Arvello/com.mp3", std::string(200, 'c'));
    writeFile("arvello.ini", "[BookKeeping]\r\nMute=1\r\n");
    std::vector<std::string> played;
    mpFX.onPlay = [&](const std::string& file) { played.push_back(file); };
    FrontEndParts& frontEnd = startOn(10, 31);
    ASSERT_TRUE(frontEnd.bookKeeping.soundMuted);
    ui::Control& label = frontEnd.main.pathLabel();
    frontEnd.main.snowShape(0).setVisible(true);
    frontEnd.main.timkillligh().setEnabled(true);
    runFor(50);

    ASSERT_FALSE(played.empty());
    EXPECT_EQ(fs.resolve(played.back()), fs.resolve(path("themes/Arvello/com.mp3")));
    EXPECT_FALSE(frontEnd.main.snowShape(0).visible());
    EXPECT_EQ(label.text(), "Happy Halloween");
    EXPECT_EQ(label.foreColour(), kOrange);
    EXPECT_FALSE(frontEnd.main.timkillligh().enabled());
}

TEST_F(HolidaysTest, ChristmasGreetingTurnsRedThenGreen) {
    FrontEndParts& frontEnd = startOn(12, 25);
    frontEnd.main.timSnow().setEnabled(false);
    ui::Control& label = frontEnd.main.pathLabel();
    const ui::Colour red = ui::rgb(255, 0, 0);
    const ui::Colour green = ui::rgb(0, 255, 0);
    label.setForeColour(ui::rgb(255, 255, 255));
    for (const ui::Colour colour : {red, green, red}) {
        frontEnd.main.timkillligh().setEnabled(true);
        runFor(50);
        EXPECT_EQ(label.text(), "Merry Christmas");
        EXPECT_EQ(label.foreColour(), colour);
    }
}

TEST_F(HolidaysTest, ListColoursAlternateAndTheHighlightStandsOut) {
    FrontEndParts& frontEnd = startOn(12, 25);
    frontEnd.main.timSnow().setEnabled(false);
    frontEnd.listPage.slotCount = 3;
    frontEnd.listPage.highlightSlot = 1;
    for (int slot = 1; slot < 3; ++slot) {
        frontEnd.main.copyControl(frontEnd.main.listLabel(0), slot);
    }
    const ui::Colour blue = ui::rgb(0, 128, 255);
    const ui::Colour white = ui::rgb(255, 255, 255);
    const ui::Colour red = ui::rgb(255, 0, 0);
    const bool phase = frontEnd.holidays.colourPhase;
    runFor(300);
    ASSERT_NE(frontEnd.holidays.colourPhase, phase);
    const ui::Colour even = frontEnd.holidays.colourPhase ? white : blue;
    const ui::Colour odd = frontEnd.holidays.colourPhase ? blue : white;
    EXPECT_EQ(frontEnd.main.listLabel(0).foreColour(), even);
    EXPECT_EQ(frontEnd.main.listLabel(1).foreColour(), red);
    EXPECT_EQ(frontEnd.main.listLabel(2).foreColour(), even);
    runFor(300);
    EXPECT_EQ(frontEnd.main.listLabel(0).foreColour(), odd);
    EXPECT_EQ(frontEnd.main.listLabel(2).foreColour(), odd);
}

TEST_F(HolidaysTest, AfterAGameTheMusicStartRunsAsUsual) {
    struct Case {
        const char* skinFile;
        const char* contents;
        const char* expected;
    };
    const std::string longPiece(4000, 'm');
    const Case cases[] = {
        {"background.mp3", longPiece.c_str(), "themes/Arvello/background.mp3"},
        {"background.m3u", "one.mp3\r\ntwo.mp3\r\n", "peanuts.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skinFile);
        TearDown();
        SetUp();
        writeFile("decryption.enc", std::string(4000, 'x'));
        writeFile("themes/Arvello/scheme.cfg", "");
        writeFile(std::string("themes/Arvello/") + c.skinFile, c.contents);
        FrontEndParts& frontEnd = startOn(12, 25);
        frontEnd.music.restartMusicAtRandom();
        runFor(100);
        EXPECT_EQ(fs.resolve(mpBg.fileName()), fs.resolve(path(c.expected)));
    }
}

} // namespace
} // namespace arv::frontend
