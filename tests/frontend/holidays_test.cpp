// The holiday effects in the whole front end: the start-up starts the day's holiday, the
// Halloween flash's sound under the mute setting, and the music after a game.
#include "frontend/media/holidays.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/presentation/main_form.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

using test::FrontEndTest;

// The orange the Halloween flash gives the path label; colours compare by value, so this must
// match the colour the flash sets exactly.
constexpr ui::Colour kOrange = ui::rgb(255, 128, 0);

class HolidaysTest : public FrontEndTest {
protected:
    // The date must be on the virtual calendar before start(), because the start-up reads it to
    // choose the holiday; the 100 ms run then lets the start-up timers fire.
    FrontEndParts& startOn(int month, int day) {
        calendar.setDate({2026, month, day});
        FrontEndParts& frontEnd = start();
        runFor(100);
        return frontEnd;
    }
};

TEST_F(HolidaysTest, TheStartUpStartsTheHolidayOfTheDay) {
    struct Case {
        int month;
        int day;
        const char* tune; // "" for no holiday
    };
    // Christmas and Halloween each name the tune they should start; June 15 has an empty tune,
    // which marks a day with no holiday.
    const Case cases[] = {{12, 25, "peanuts.mid"}, {10, 31, "undertaker.mid"}, {6, 15, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // Each case resets the whole fixture, so the earlier case's start-up leaves no timers,
        // controls or music behind.
        TearDown();
        SetUp();
        // Both 4000-byte files are written again after the reset, so every case starts from the
        // same files.
        writeFile("decryption.enc", std::string(4000, 'x'));
        writeFile("encryption.dec", std::string(4000, 'y'));
        FrontEndParts& frontEnd = startOn(c.month, c.day);
        // Only the first character is checked: an empty tune string means no holiday.
        const bool holiday = *c.tune != '\0';
        EXPECT_EQ(frontEnd.main.timSnow().enabled(), holiday);
        // The snow shape with index 1 is looked up by name, and it should exist only on a holiday
        // day.
        EXPECT_EQ(frontEnd.main.findControl("shpSnow", 1) != nullptr, holiday);
        if (holiday) {
            EXPECT_EQ(mpBg.fileName(), path(c.tune));
        }
    }
}

TEST_F(HolidaysTest, HalloweenFlashPlaysTheCommandSoundEvenWhenMuted) {
    writeFile("themes/Arvello/com.mp3", std::string(200, 'c'));
    // Mute=1 in the settings file makes bookKeeping.soundMuted true; the assertion below checks
    // this before the flash is tested.
    writeFile("arvello.ini", "[BookKeeping]\r\nMute=1\r\n");
    std::vector<std::string> played;
    // Every file the effects player starts is recorded, so the test can check that the command
    // sound played despite the mute.
    mpFX.onPlay = [&](const std::string& file) { played.push_back(file); };
    FrontEndParts& frontEnd = startOn(10, 31);
    ASSERT_TRUE(frontEnd.bookKeeping.soundMuted);
    ui::Control& label = frontEnd.main.pathLabel();
    // Showing the first snow shape and enabling timkillligh sets off the flash; after 50 ms the
    // flash should have hidden the shape, recoloured the label and turned its own timer off.
    frontEnd.main.snowShape(0).setVisible(true);
    frontEnd.main.timkillligh().setEnabled(true);
    runFor(50);

    ASSERT_FALSE(played.empty());
    // Both sides are resolved, so two spellings of the same file compare equal.
    EXPECT_EQ(fs.resolve(played.back()), fs.resolve(path("themes/Arvello/com.mp3")));
    EXPECT_FALSE(frontEnd.main.snowShape(0).visible());
    EXPECT_EQ(label.text(), "Happy Halloween");
    EXPECT_EQ(label.foreColour(), kOrange);
    EXPECT_FALSE(frontEnd.main.timkillligh().enabled());
}

TEST_F(HolidaysTest, AfterAGameTheMusicStartRunsAsUsual) {
    struct Case {
        const char* skinFile;
        const char* contents;
        const char* expected;
    };
    const std::string longPiece(4000, 'm');
    // With a single background.mp3 in the skin, that file plays; with an m3u playlist, the day's
    // holiday tune plays instead of a playlist entry.
    const Case cases[] = {
        {"background.mp3", longPiece.c_str(), "themes/Arvello/background.mp3"},
        {"background.m3u", "one.mp3\r\ntwo.mp3\r\n", "peanuts.mid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skinFile);
        TearDown();
        SetUp();
        writeFile("decryption.enc", std::string(4000, 'x'));
        // The skin gets an empty scheme.cfg in each case, and only the background file differs
        // between the cases.
        writeFile("themes/Arvello/scheme.cfg", "");
        writeFile(std::string("themes/Arvello/") + c.skinFile, c.contents);
        FrontEndParts& frontEnd = startOn(12, 25);
        // This is the call made after a game; the 100 ms run lets the music start before the
        // player's file is checked.
        frontEnd.music.restartMusicAtRandom();
        runFor(100);
        EXPECT_EQ(fs.resolve(mpBg.fileName()), fs.resolve(path(c.expected)));
    }
}

} // namespace
} // namespace arv::frontend
