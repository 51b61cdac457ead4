// Reading and writing arvello.ini: defaults, parsing, the [BookKeeping] round trip.
#include <gtest/gtest.h>

#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/fake_media_player.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

// The two fake players receive the volumes that openCfg derives, and saveFailures collects
// whatever SaveCfg reports.
class SettingsTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
    test::FakeMediaPlayer mpFX;
    test::FakeMediaPlayer mpBg;
    SaveFailures saveFailures;
};

// xres and CurrentSkin are cleared first, so the checked values prove that OpenINI and openCfg
// applied their defaults. A missing arvello.ini is created with no content at all.
TEST_F(SettingsTest, MissingFileIsCreatedEmptyAndEveryDefaultApplies) {
    Settings settings;
    settings.xres = 0;
    BookKeeping bookKeeping;
    bookKeeping.CurrentSkin.clear();
    OpenINI(fs, root(), settings);
    openCfg(fs, root(), bookKeeping, mpFX, mpBg);

    EXPECT_TRUE(exists("arvello.ini"));
    EXPECT_EQ(readFile("arvello.ini"), "");
    EXPECT_EQ(settings.xres, 800);
    EXPECT_EQ(settings.yres, 600);
    EXPECT_EQ(settings.bitsa, 16);
    EXPECT_EQ(settings.refRa, 60);
    EXPECT_EQ(settings.bits, 32);
    EXPECT_EQ(settings.refR, 85);
    EXPECT_EQ(settings.listScrollRate, 45);
    EXPECT_EQ(settings.menuStyle, 1);
    EXPECT_EQ(settings.ThemesDir, root() + "themes");
    EXPECT_EQ(settings.rotate, ui::ScreenRotation::Upright);
    EXPECT_EQ(bookKeeping.CurrentSkin, "\\Arvello\\");
    EXPECT_EQ(bookKeeping.idleDelay, -1);
    EXPECT_EQ(bookKeeping.idleCountdown, -1);
    EXPECT_FALSE(bookKeeping.soundMuted);
    EXPECT_EQ(bookKeeping.savedRow, 0);
    EXPECT_EQ(bookKeeping.savedDirectory, 0);
    // The effects player takes the volume default of 3000 and the background player 200 lower; the
    // next tests keep that gap.
    EXPECT_EQ(mpFX.volume(), 3000);
    EXPECT_EQ(mpBg.volume(), 2800);
}

// Worked values: "  1024  " is trimmed to 1024, and "yes" and "abc" are no numbers, so they read
// as false and 0. MenuStyle 2.5 gives 2 but listScrollRate 3.5 gives 4. Any nonzero flag,
// including 0.4 and -1, reads true. "5 minutes" leaves idleDelay at -1 and 12.5 gives savedRow 12.
// VolRate -600 gives the background player -800.
TEST_F(SettingsTest, ValuesAreParsedByTheirKind) {
    writeFile("arvello.ini", "[ARVELLO]\r\n"
                             "xres =  1024  \r\n"
                             "pulse highlight=yes\r\n"
                             "MenuStyle=2.5\r\n"
                             "listScrollRate=3.5\r\n"
                             "ShutDownOnExit=0.4\r\n"
                             "yres=abc\r\n"
                             "[specialoptions]\r\n"
                             "4WAYFIX=-1\r\n"
                             "[BookKeeping]\r\n"
                             "ScreenSaverRate=5 minutes\r\n"
                             "templi=12.5\r\n"
                             "VolRate=-600\r\n"
                             "Mute=-1\r\n");
    Settings settings;
    BookKeeping bookKeeping;
    OpenINI(fs, root(), settings);
    openCfg(fs, root(), bookKeeping, mpFX, mpBg);

    EXPECT_EQ(settings.xres, 1024);
    EXPECT_FALSE(settings.pulseHighlight);
    EXPECT_EQ(settings.menuStyle, 2);
    EXPECT_EQ(settings.listScrollRate, 4);
    EXPECT_TRUE(settings.shutDownOnExit);
    EXPECT_EQ(settings.yres, 0);
    EXPECT_TRUE(settings.fourWayFix);
    EXPECT_EQ(bookKeeping.idleDelay, -1);
    EXPECT_EQ(bookKeeping.savedRow, 12);
    EXPECT_TRUE(bookKeeping.soundMuted);
    EXPECT_EQ(mpFX.volume(), -600);
    EXPECT_EQ(mpBg.volume(), -800);
}

// Numbers that become ints later (display mode, volume) read as 0 beyond the range of an int,
// as text that is no number does.
TEST_F(SettingsTest, NumbersBeyondTheRangeOfAnIntReadAsZero) {
    // 99999999999, -3000000000.5 and 2147483648, which is one past the largest int, all read as 0,
    // while 10000000 fits and is kept. RefRa keeps its fraction, 75.5. The zeroed volRate leaves
    // the background player at -200.
    writeFile("arvello.ini", "[Arvello]\r\n"
                             "xres=99999999999\r\n"
                             "yres=10000000\r\n"
                             "RefR=-3000000000.5\r\n"
                             "Bits=2147483648\r\n"
                             "RefRa=75.5\r\n"
                             "[BookKeeping]\r\n"
                             "VolRate=99999999999\r\n");
    Settings settings;
    BookKeeping bookKeeping;
    OpenINI(fs, root(), settings);
    openCfg(fs, root(), bookKeeping, mpFX, mpBg);

    EXPECT_EQ(settings.xres, 0);
    EXPECT_EQ(settings.yres, 10000000);
    EXPECT_EQ(settings.refR, 0);
    EXPECT_EQ(settings.bits, 0);
    EXPECT_EQ(settings.refRa, 75.5);
    EXPECT_EQ(bookKeeping.volRate, 0);
    EXPECT_EQ(mpFX.volume(), 0);
    EXPECT_EQ(mpBg.volume(), -200);
}

// The forms are laid out for the screen as it stands: a quarter turn swaps the mode's sides.
TEST_F(SettingsTest, RotateTurnsTheLayoutButNotTheMode) {
    // layoutWidth and layoutHeight are the pixel sides the forms are laid out for, as
    // layoutWidthPixels and layoutHeightPixels return them.
    struct Case {
        const char* written;
        ui::ScreenRotation rotation;
        double layoutWidth;
        double layoutHeight;
    };
    // Only 0, 90, 180 and 270 name a rotation, with spaces trimmed; 45 and a word both fall back
    // to Upright. Quarter and ThreeQuarters swap 1024 and 768 in the layout while xres and yres
    // stay as written.
    const Case cases[] = {{"0", ui::ScreenRotation::Upright, 1024, 768},
                          {"90", ui::ScreenRotation::Quarter, 768, 1024},
                          {"180", ui::ScreenRotation::Half, 1024, 768},
                          {" 270 ", ui::ScreenRotation::ThreeQuarters, 768, 1024},
                          {"45", ui::ScreenRotation::Upright, 1024, 768},
                          {"sideways", ui::ScreenRotation::Upright, 1024, 768}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        writeFile("arvello.ini", std::string("[Arvello]\r\nxres=1024\r\nyres=768\r\nRotate=") +
                                     c.written + "\r\n");
        Settings settings;
        OpenINI(fs, root(), settings);
        EXPECT_EQ(settings.rotate, c.rotation);
        EXPECT_EQ(settings.xres, 1024);
        EXPECT_EQ(settings.yres, 768);
        EXPECT_EQ(layoutWidthPixels(settings), c.layoutWidth);
        EXPECT_EQ(layoutHeightPixels(settings), c.layoutHeight);
    }
}

// Lines outside [BookKeeping] survive untouched, the comment line included. The existing templi=3
// is rewritten in place as tempLi=41, and the six other keys follow it in a fixed order. VolRate
// comes from the effects player's volume, which is also copied into bookKeeping.volRate.
TEST_F(SettingsTest, SaveWritesTheSevenKeysAndKeepsOtherLines) {
    writeFile("arvello.ini", "; my cabinet\r\n[Arvello]\r\nxres=1024\r\n"
                             "[BookKeeping]\r\ntempli=3\r\n");
    BookKeeping bookKeeping;
    bookKeeping.savedRow = 41;
    bookKeeping.savedDirectory = 2;
    bookKeeping.idleDelay = 300;
    mpFX.setVolume(-600);
    SaveCfg(fs, root(), bookKeeping, mpFX, saveFailures);

    EXPECT_EQ(readFile("arvello.ini"), "; my cabinet\r\n[Arvello]\r\nxres=1024\r\n"
                                       "[BookKeeping]\r\ntempLi=41\r\n"
                                       "Current Skin=\\Arvello\\\r\n"
                                       "ScreenSaverRate=300\r\n"
                                       "VolRate=-600\r\n"
                                       "Mute=0\r\n"
                                       "tempdr=2\r\n"
                                       "tempfs=0\r\n");
    EXPECT_EQ(bookKeeping.volRate, -600);

    // Reading the saved file into a fresh BookKeeping closes the round trip for the row and the
    // screen saver delay.
    BookKeeping readBack;
    openCfg(fs, root(), readBack, mpFX, mpBg);
    EXPECT_EQ(readBack.savedRow, 41);
    EXPECT_EQ(readBack.idleDelay, 300);
}

// openCfg first creates the empty file, so SaveCfg adds the whole [BookKeeping] section. With no
// line to rewrite, tempLi comes after Mute here, unlike the previous test, where it took the old
// templi line's place.
TEST_F(SettingsTest, FirstExitWritesDefaultsIntoAnEmptyFile) {
    BookKeeping bookKeeping;
    openCfg(fs, root(), bookKeeping, mpFX, mpBg);
    SaveCfg(fs, root(), bookKeeping, mpFX, saveFailures);
    EXPECT_EQ(readFile("arvello.ini"), "[BookKeeping]\r\n"
                                       "Current Skin=\\Arvello\\\r\n"
                                       "ScreenSaverRate=-1\r\n"
                                       "VolRate=3000\r\n"
                                       "Mute=0\r\n"
                                       "tempLi=0\r\n"
                                       "tempdr=0\r\n"
                                       "tempfs=0\r\n");
}

} // namespace
} // namespace arv::frontend
