// The settings menu in the real front end: a rescan and a list generator run chosen with
// the keys, read back from the scene dump, and the two see-through styles read back from
// screenshots.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/e2e/test_pictures.h"
#include "tests/support/build_paths.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

// A press and release of Ctrl, which chooses the highlighted entry; the list generator tests send
// a second one after chooseMenuItem(2) has already chosen.
constexpr const char* kSelect = "key down 17\nkey up 17\n";

// Tab opens the menu, each Down moves one item, Ctrl chooses.
std::string chooseMenuItem(int item) {
    // The one-second wait lets the browser come up before Tab opens the menu, and the 100 ms wait
    // lets the menu open before any Down is sent.
    std::string script = "wait 1000\nkey down 9\nkey up 9\nwait 100\n";
    // Counting starts at 1 because item 1 is already highlighted, so it needs no Down; for
    // example, chooseMenuItem(3) sends two Downs and then Ctrl.
    for (int step = 1; step < item; ++step) {
        script += "key down 40\nkey up 40\n";
    }
    return script + kSelect;
}

// No lists are given, so the browser starts with nothing to show, and every title in a dump comes
// from what the menu ran. The single directory is "All Games" with the entry "5=MAME".
class MenusTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.settings = "[Arvello]\r\nxres=1024\r\nyres=768\r\n",
                     .roms = path("roms"),
                     .directories = {{.name = "All Games", .entries = "5=MAME"}}});
    }

    // The dump step is added at the end of the script, so the dump shows the front end after
    // everything else has run. The exit status is checked with EXPECT, not ASSERT, so the dump is
    // still read and checked after a bad exit.
    Json runAndDump(const std::string& script, Backend backend = Backend::Headless) {
        const ProgramResult result = runProgram(
            programPath("Arvello"), script + "dump " + path("dump.json") + "\n", backend);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        return readDump("dump.json");
    }
};

TEST_F(MenusTest, RescanForRomsWritesTheCachesAndTheBrowserShowsThem) {
    // The master list has three games, but only two of them get ROM files.
    writeFile("masterlist.lst",
              "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster|joy4way||\r\n"
              "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|Platform|0.30||good|raster|joy4way||\r\n"
              "galaga|Galaga|1981|Namco|galaga|MAME|Shooter|0.30||good|raster|joy2way||\r\n");
    writeFile("roms/pacman.zip", "");
    writeFile("roms/dkong.zip", "");
    // The cache must be absent before the run, so that finding it afterwards proves the rescan
    // wrote it.
    ASSERT_FALSE(exists("lists/ 0.lst"));

    // Item 3 is the rescan; the 500 ms wait lets it finish before the dump.
    const Json dump = runAndDump(chooseMenuItem(3) + "wait 500\n");
    EXPECT_TRUE(form(dump, "frmMenu").isNull()) << "the menu closed for the rescan";
    EXPECT_TRUE(form(dump, "Main")["active"].flag);
    // The order differs from the master list, where Pac-Man comes first: the browser shows Donkey
    // Kong before Pac-Man.
    EXPECT_EQ(itemsOf(control(form(dump, "Main"), "List1")),
              (std::vector<std::string>{"Donkey Kong", "Pac-Man"}));
    const std::string cache = readFile("lists/ 0.lst");
    EXPECT_NE(cache.find("dkong|Donkey Kong|"), std::string::npos);
    EXPECT_EQ(cache.find("galaga"), std::string::npos) << "no ROM file, not listed";
}

TEST_F(MenusTest, GenerateGamelistRunsTheListGeneratorThenShowsMamesGames) {
    // This test needs the installed emulator, so it is skipped without it rather than failed.
    if (!std::filesystem::exists(kInstalledMame)) {
        GTEST_SKIP() << "needs MAME at " << kInstalledMame;
    }
    // Copies the built Tabulon into "list generator"; the test without this call sees the
    // generator missing.
    installTabulon();
    writeFile("cfgs/MAME.cfg", kInstalledMameConfig);
    writeFile("roms/pong.zip", "");
    writeFile("roms/breakout.zip", "");

    // Item 2 is Generate Gamelist, followed by one more Ctrl; afterwards frmGL must be gone and
    // Main active again.
    const Json dump = runAndDump(chooseMenuItem(2) + kSelect + "wait 500\n");
    EXPECT_TRUE(exists("masterlist.lst"));
    EXPECT_TRUE(form(dump, "frmGL").isNull());
    EXPECT_TRUE(form(dump, "Main")["active"].flag);
    EXPECT_EQ(itemsOf(control(form(dump, "Main"), "List1")),
              (std::vector<std::string>{"Breakout [TTL]", "Pong (Rev E) [TTL]"}));
}

// installTabulon is never called here, so "list generator" holds nothing that can be started.
TEST_F(MenusTest, MissingListGeneratorIsToldInTheStatusLabel) {
    const Json dump = runAndDump(chooseMenuItem(2) + kSelect + "wait 500\n");
    const Json& status = control(form(dump, "Main"), "lblStatus");
    EXPECT_TRUE(status["visible"].flag);
    EXPECT_EQ(status["text"].text,
              "List Generator Could Not Be Started... Check the list generator Folder");
}

// After the rescan the status label says when the new list lacks MAME's games or the old
// list was kept.
TEST_F(MenusTest, GenerateGamelistTellsAListWithoutMameOrAKeptOldList) {
    struct Case {
        const char* name;
        std::string mameConfig; // empty: no cfgs/MAME.cfg
        const char* status;
        std::vector<std::string> titles;
    };
    // This config's exe is the test child run with "--exit 4", which gives the "MAME fails" case
    // below.
    const std::string failingMame = "extension=.zip\r\npath=" + path("mame") + "\r\nexe=\"" +
                                    testChildProgram() + "\" --exit 4\r\n";
    // With no MAME config, the new list comes from extra.dat alone (Armour). When MAME fails, the
    // old master list stays (Pac-Man).
    const Case cases[] = {
        {"no MAME configured", "", "List Made Without MAME", {"Armour"}},
        {"MAME fails", failingMame, "List Generator Failed... The Old List Was Kept", {"Pac-Man"}},
    };
    // The folder named on failingMame's path= line has to exist.
    makeFolder("mame");
    installTabulon();
    // A clrmamepro-style dat that names the set xgame with the description Armour.
    writeFile("list generator/dats/extra.dat",
              "clrmamepro (\r\n\tname MAME\r\n)\r\n\r\n"
              "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");
    // Both ROM files are present, so whichever list survives shows its game.
    writeFile("roms/xgame.zip", "");
    writeFile("roms/pacman.zip", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round starts with no config, so the first case really has none and the second
        // case's config does not outlive it.
        std::filesystem::remove(path("cfgs/MAME.cfg"));
        if (!c.mameConfig.empty()) {
            writeFile("cfgs/MAME.cfg", c.mameConfig);
        }
        // Rewritten each round, because a list made in an earlier round may have replaced it.
        writeFile("masterlist.lst",
                  "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster|joy4way||\r\n");

        const Json dump = runAndDump(chooseMenuItem(2) + kSelect + "wait 500\n");
        const Json& main = form(dump, "Main");
        const Json& status = control(main, "lblStatus");
        EXPECT_TRUE(status["visible"].flag);
        EXPECT_EQ(status["text"].text, c.status);
        EXPECT_EQ(itemsOf(control(main, "List1")), c.titles) << "the rescan ran";
    }
}

// Main's backdrop is one colour and the skin places nothing where the pixel is read, just
// inside the menu's top edge, above its first item.
class MenuLookTest : public MenusTest {
protected:
    // The pixel that is read, in screen pixels of the 1024 × 768 settings.
    static constexpr int kX = 500;
    static constexpr int kY = 110;

    void SetUp() override {
        MenusTest::SetUp();
        if (!displayAvailable()) {
            GTEST_SKIP() << "needs a display";
        }
        // A solid 64 × 64 picture of 0x80c0f0, so the pixel under the menu has a known colour.
        ASSERT_TRUE(makeSolidPicture(path("themes/Arvello/background.jpg"), "0x80c0f0", 64, 64));
    }
    // Screenshots before and with the menu open: the pixel under the menu and on it.
    std::pair<Rgb, Rgb> pixelsAround(const std::string& menuStyle, const std::string& scheme) {
        // Replaces the settings that SetUp wrote, adding MenuStyle for this run.
        writeFile("arvello.ini",
                  "[Arvello]\r\nxres=1024\r\nyres=768\r\nMenuStyle=" + menuStyle + "\r\n");
        writeFile("themes/Arvello/scheme.cfg", scheme);
        // One screenshot before Tab and one 200 ms after it, both at the same pixel.
        const std::string script = "wait 1000\nshot " + path("before.png") +
                                   "\nkey down 9\nkey up 9\nwait 200\nshot " + path("menu.png") +
                                   "\n";
        const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        const std::optional<Rgb> before = pixelAt(path("before.png"), kX, kY);
        const std::optional<Rgb> menu = pixelAt(path("menu.png"), kX, kY);
        EXPECT_TRUE(before && menu);
        // A missing screenshot fails the EXPECT above, and zeros are returned instead of a throw
        // from value().
        return {before.value_or(Rgb{}), menu.value_or(Rgb{})};
    }
};

TEST_F(MenuLookTest, TintedMenuOnWhiteShowsTheScreenAndedWithTheTextColour) {
    // Text colour red 0x30, green 0x60, blue 0xc0; white back colour.
    const auto [before, menu] =
        pixelsAround("2", "\"DejaVu Sans\",12,16777215,12607536,65280,128,0\r\n");
    EXPECT_EQ(before, (Rgb{0x80, 0xc0, 0xf0}));
    // With the before colour 0x80c0f0, the menu pixel is 0x80 & 0x30 = 0x00, 0xc0 & 0x60 = 0x40
    // and 0xf0 & 0xc0 = 0xc0.
    EXPECT_EQ(menu, (Rgb{0x80 & 0x30, 0xc0 & 0x60, 0xf0 & 0xc0}));
}

TEST_F(MenuLookTest, TranslucentMenuBlendsItsBackColourAtMenuAlpha) {
    // Back colour red 0x20, green 0x40, blue 0x60, opacity 128.
    const auto [before, menu] = pixelsAround("3", "\"DejaVu Sans\",12,6307872,255,65280,128,0\r\n");
    // The weights are 128 for the menu and 127 for the screen, out of 255. For red: (0x20 × 128 +
    // 0x80 × 127) / 255 = 20352 / 255 = 79. The tolerance of 2 allows for rounding in the
    // blending.
    const auto blend = [](int over, int under) { return (over * 128 + under * 127) / 255; };
    EXPECT_NEAR(menu.red, blend(0x20, before.red), 2);
    EXPECT_NEAR(menu.green, blend(0x40, before.green), 2);
    EXPECT_NEAR(menu.blue, blend(0x60, before.blue), 2);
}

} // namespace
} // namespace arv::test
