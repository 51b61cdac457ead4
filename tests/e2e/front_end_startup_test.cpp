// The front end from process start to the browser and out again through the exit key.
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/e2e/x_screen.h"

namespace arv::test {
namespace {

// The script dumps the scene after 100 ms, then presses and releases key 27 (the exit key) and
// asks for a second dump; that second file must never appear, because the key ends the program
// first. The bare dump names are made absolute by script().
constexpr std::string_view kStartAndExit = "wait 100\n"
                                           "dump first.json\n"
                                           "key down 27\n"
                                           "key up 27\n"
                                           "wait 100\n"
                                           "dump never.json\n";

// The error-box test polls output.txt for this text before it looks at the screen.
constexpr std::string_view kDirsMissing = "Dirs.ini Not Found Please Replace and try again";
// Cut off inside its first directory's block.
constexpr std::string_view kDamagedDirs = "[Dirs]\r\nroms=roms\r\nPrimary Artwork Dir=art\r\n"
                                          "Additional AW Dirs=\r\n[STARTVD]\r\n[PATH]\r\n"
                                          "logo=all.png\r\n";
constexpr std::string_view kDamagedMessage =
    "Dirs.ini is incomplete: the [PATH] block on line 6 ends before its caption line (2 of 5)";

// Each test starts from an AppDir written with default options; tests that need other contents
// write over it or empty the folder.
class FrontEndStartupTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({});
    }

    // The script's dump paths, made absolute so they do not depend on the current folder.
    std::string script(std::string_view text) const {
        // Only the first occurrence of each name is replaced, so a script must name each dump file
        // at most once for all of its dumps to land in the test folder.
        std::string result(text);
        for (const char* name : {"first.json", "never.json", "dump.json"}) {
            const auto at = result.find(name);
            if (at != std::string::npos) {
                result.replace(at, std::string_view(name).size(), path(name));
            }
        }
        return result;
    }
};

// Shows the full path from start to exit on the SDL backend, and the exact settings file the exit
// key writes.
TEST_F(FrontEndStartupTest, EmptySkinReachesTheBrowserAndExitKeySavesBookKeeping) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    const ProgramResult result =
        runProgram(programPath("Arvello"), script(kStartAndExit), Backend::Sdl);
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 0) << result.output;

    const Json dump = readDump("first.json");
    const Json& main = form(dump, "Main");
    EXPECT_TRUE(main["shown"].flag);
    EXPECT_TRUE(main["active"].flag);
    // Form sizes are in twips, 15 to a pixel, so an 800×600 screen gives 12000 by 9000.
    EXPECT_EQ(main["width"].number(), 800 * 15);
    EXPECT_EQ(main["height"].number(), 600 * 15);
    EXPECT_FALSE(form(dump, "blanker")["shown"].flag);
    EXPECT_TRUE(form(dump, "background")["shown"].flag);
    // The background form is shown and sits below Main in z order.
    EXPECT_LT(form(dump, "background")["z"].number(), main["z"].number());
    EXPECT_EQ(dump["state"]["CurrentSkin"].text, "\\Arvello\\");
    // -1 matches the ScreenSaverRate=-1 that the exit saves below.
    EXPECT_EQ(dump["state"]["idleDelay"].number(), -1);
    EXPECT_FALSE(exists("never.json")) << "the exit key ends the program";

    // Starting without a stored skin, the exit key writes exactly these eight lines, in this
    // order, with CRLF line ends.
    EXPECT_EQ(readFile("arvello.ini"), "[BookKeeping]\r\n"
                                       "Current Skin=\\Arvello\\\r\n"
                                       "ScreenSaverRate=-1\r\n"
                                       "VolRate=3000\r\n"
                                       "Mute=0\r\n"
                                       "tempLi=0\r\n"
                                       "tempdr=0\r\n"
                                       "tempfs=0\r\n");
}

// A stored skin that is not there gives way to the skin that is, for the whole run and the
// next one: the browser is laid out from it and the exit saves it.
TEST_F(FrontEndStartupTest, MissingSkinStartsInTheSkinThatIsThereAndKeepsIt) {
    // A skin.ini with only its first two lines, and a stored skin name that is not on disk.
    writeAppDir({.skin = "0,0,3072,2304\r\n-1\r\n"});
    writeFile("arvello.ini", "[BookKeeping]\r\nCurrent Skin=\\Nope\\\r\n");
    const ProgramResult result =
        runProgram(programPath("Arvello"), script(kStartAndExit), Backend::Headless);
    EXPECT_EQ(result.exitStatus, 0) << result.output;

    const Json dump = readDump("first.json");
    EXPECT_EQ(dump["state"]["CurrentSkin"].text, "\\Arvello\\");
    EXPECT_EQ(control(form(dump, "Main"), "xscreen")["width"].number(), 4800)
        << "scaled to 800 pixels";
    // Both the missing name and the skin used in its place are reported on the program's output.
    EXPECT_NE(result.output.find("skin \"\\Nope\\\" not found"), std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("using skin \"\\Arvello\\\""), std::string::npos) << result.output;
    EXPECT_NE(readFile("arvello.ini").find("Current Skin=\\Arvello\\\r\n"), std::string::npos);
}

TEST_F(FrontEndStartupTest, BothBackendsGiveTheSameScene) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    // A 640×480 resolution from the settings, so the equality below is checked at a size other
    // than the 800×600 of the first test.
    writeFile("arvello.ini", "[Arvello]\r\nxres=640\r\nyres=480\r\n");
    const std::string firstFrame = script("wait 50\ndump dump.json\n");
    // Both runs write the same dump path, so the headless text is read before the SDL run
    // overwrites it; the two dumps must match byte for byte.
    ASSERT_EQ(runProgram(programPath("Arvello"), firstFrame, Backend::Headless).exitStatus, 0);
    const std::string headless = readFile("dump.json");
    ASSERT_EQ(runProgram(programPath("Arvello"), firstFrame, Backend::Sdl).exitStatus, 0);
    const std::string sdl = readFile("dump.json");

    EXPECT_EQ(headless, sdl);
    EXPECT_EQ(form(readDump("dump.json"), "Main")["width"].number(), 640 * 15);
}

TEST_F(FrontEndStartupTest, SettingsFileIsCreatedEmptyWhenMissing) {
    const ProgramResult result =
        runProgram(programPath("Arvello"), script("wait 50\ndump dump.json\n"), Backend::Headless);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    // This script has no exit key: arvello.ini exists but stays empty, whereas a run ended by the
    // exit key writes the BookKeeping block.
    EXPECT_EQ(readFile("arvello.ini"), "");
    EXPECT_TRUE(form(readDump("dump.json"), "Main")["active"].flag);
}

// An unknown script command ends the run with status 2, and the offending line is echoed in the
// output.
TEST_F(FrontEndStartupTest, UnreadableScriptLineEndsWithStatusTwo) {
    const ProgramResult result =
        runProgram(programPath("Arvello"), "wait 10\nwiggle the stick\n", Backend::Headless);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.output.find("wiggle the stick"), std::string::npos) << result.output;
}

// With a cached list start-up reads dirs.ini, and cannot go on with a damaged one.
TEST_F(FrontEndStartupTest, DamagedDirsIniEndsWithErrorStatusAfterTheExitSequence) {
    writeAppDir({.lists = {listRow("pacman", "Pac-Man")}});
    writeFile("dirs.ini", kDamagedDirs);
    const ProgramResult result = runProgram(
        programPath("Arvello"), script("wait 3000\ndump never.json\n"), Backend::Headless);
    // Status 1, yet arvello.ini gains BookKeeping and the dump at 3000 ms is never written, so the
    // exit sequence runs at start-up, well before the script reaches its dump.
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    EXPECT_NE(result.output.find(kDamagedMessage), std::string::npos) << result.output;
    EXPECT_NE(readFile("arvello.ini").find("[BookKeeping]"), std::string::npos)
        << "the exit sequence saved the position";
    EXPECT_FALSE(exists("never.json")) << "the program ended at start-up";
}

// Whatever leaves the browser without a game, a skin.ini cut short by a typo, or an AppDir
// where nothing can be saved, is said in the status text on the screen and on standard error.
TEST_F(FrontEndStartupTest, WhatLeavesTheBrowserEmptyIsSaidOnTheScreen) {
    // The list line is cut at its fourth value by the typo.
    const std::string typoSkin = "0,0,3072,2304\r\n-1\r\n4200,19x20,900,1260\r\n0\r\n";
    // name labels the SCOPED_TRACE; prepare builds the AppDir after the folder is emptied; notice
    // must appear both on the output and in lblStatus.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string notice;
    };
    const Case cases[] = {
        {"programs only", [] {}, "No dirs.ini: reinstall, or copy one into the Arvello folder"},
        {"no game list", [&] { writeAppDir({.directories = {kAllGames}}); },
         "No game list yet: choose Generate Gamelist in the settings menu"},
        {"no ROM files",
         [&] {
             // A roms folder exists but is empty, while the master list names pacman, so no listed
             // game has a file.
             writeAppDir({.directories = {kAllGames}});
             makeFolder("roms");
             writeFile("masterlist.lst", listRow("pacman", "Pac-Man"));
         },
         "No games found: check the roms folders in dirs.ini"},
        {"a typo in skin.ini",
         [&] {
             // The notice gives the skin.ini line number and the exact token that could not be
             // read.
             writeAppDir({.skin = typoSkin,
                          .directories = {kAllGames},
                          .lists = {listRow("pacman", "Pac-Man")}});
         },
         "skin.ini line 3: cannot read \"19x20\""},
        // Root may write anywhere, so a folder in the way of the write check stands in for a
        // read-only AppDir.
        {"an AppDir that takes no file",
         [&] {
             // A working AppDir; only the write check's path is blocked.
             writeAppDir({.directories = {kAllGames}, .lists = {listRow("pacman", "Pac-Man")}});
             makeFolder(".arvello-write-check/in-the-way");
         },
         "Settings and favourites cannot be saved: the Arvello folder is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case empties the test folder, including what SetUp wrote, so no case sees files
        // from the one before.
        for (const auto& entry : std::filesystem::directory_iterator(root())) {
            std::filesystem::remove_all(entry.path());
        }
        c.prepare();
        const ProgramResult result = runProgram(
            programPath("Arvello"), script("wait 3000\ndump dump.json\n"), Backend::Headless);
        // Every case still exits with status 0: these conditions leave the browser up with a
        // notice rather than ending the program.
        ASSERT_EQ(result.exitStatus, 0) << result.output;
        EXPECT_NE(result.output.find(c.notice), std::string::npos) << result.output;
        const Json dump = readDump("dump.json");
        const Json& status = control(form(dump, "Main"), "lblStatus");
        EXPECT_EQ(status["text"].text, c.notice);
        EXPECT_TRUE(status["visible"].flag);
    }
}

// No desktop shows message boxes here: the program draws the box itself, and the person at
// the screen answers it with Enter.
TEST_F(FrontEndStartupTest, ErrorBoxIsDrawnByTheProgramAndAnsweredByAKey) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    // XScreen gives the test its own view of the display, to read pixels and press keys
    // independently of the program.
    const std::unique_ptr<XScreen> screen = XScreen::open();
    ASSERT_NE(screen, nullptr) << "cannot open the X display with XTest";
    // A cached list but no dirs.ini, so start-up stops on the missing-file box.
    writeAppDir({.lists = {listRow("pacman", "Pac-Man")}});
    setTimeLimit(std::chrono::seconds(30));
    const ProgramResult result =
        runInPerson(programPath("Arvello"), [&](const std::function<bool()>& running) {
            ASSERT_TRUE(within(std::chrono::seconds(20), [&] {
                // output.txt is read while the program is still running; the box is only looked
                // for once the message has been written.
                return readFile("output.txt").find(kDirsMissing) != std::string::npos;
            })) << readFile("output.txt");
            EXPECT_TRUE(within(std::chrono::seconds(5), [&] {
                // The box counts as drawn once more than 20 light-grey points show across the
                // middle of the screen.
                return screen->lightGreyAcrossTheMiddle() > 20;
            })) << "the box is drawn in the middle of the screen";
            EXPECT_EQ(screen->viewableWindows(), 1) << "no window besides the program's own";
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // Still running after half a second: the box blocks until it is answered.
            ASSERT_TRUE(running()) << "the box waits for its answer";
            screen->pressEnter();
            EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return !running(); }));
        });
    // Answering the box does not let start-up go on; the run ends with status 1.
    EXPECT_EQ(result.exitStatus, 1) << result.output;
}

} // namespace
} // namespace arv::test
