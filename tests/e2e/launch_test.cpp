// The front end launching the real emulator on a game that needs no ROM files, under the
// virtual X server: the emulator runs, the front end takes the screen back and logs the line.
// And launches of another emulator from a ROM folder with a blank in its name: the game reaches
// it whole, and an emulator that is not installed is named on the status label and in the log.
// And an emulator that hangs without a window, ended by holding the exit key.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/e2e/x_screen.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

class LaunchTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // pong needs no ROM files; an empty archive is enough for it to be listed. The emulator
        // knows no exit-key options, and its own folders stay in the test folder.
        writeFile("roms/pong.zip", "");
        writeAppDir(
            {.mameConfig = "extension=.zip\r\npath=" + path("") + "\r\nexe=" + kInstalledMame +
                           "\r\nfullRomPath=0\r\nexitKeys=0\r\noptions;" + mameOptions() + ";\r\n",
             .roms = path("roms"),
             .directories = {kAllGames},
             .lists = {"pong|Pong|1972|Atari|pong|MAME|Sports|0.1|0|good|raster|dial||\r\n"}});
        // Anything the emulator would write to the user's home lands here instead.
        if (const char* home = std::getenv("HOME")) {
            m_home = home;
        }
        setenv("HOME", root().c_str(), 1);
    }
    void TearDown() override {
        if (m_home) {
            setenv("HOME", m_home->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
        ProgramTest::TearDown();
    }

    std::string mameOptions() const {
        return "-noreadconfig -rompath " + path("roms") + " -cfg_directory " + path("mame/cfg") +
               " -nvram_directory " + path("mame/nvram") + " -snapshot_directory " +
               path("mame/snap") + " -video soft -sound none -skip_gameinfo -seconds_to_run 1";
    }

private:
    std::optional<std::string> m_home;
};

TEST_F(LaunchTest, SelectRunsTheEmulatorAndTheBrowserComesBack) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    ASSERT_TRUE(std::filesystem::exists(kInstalledMame))
        << "scripts/install-deps installs the emulator";
    writeFile("arvello.ini", "[BookKeeping]\r\nMute=-1\r\n");
    const std::string script = "wait 200\n"
                               "key down 17\n"
                               "key up 17\n"
                               "wait 200\n"
                               "dump " +
                               path("dump.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    EXPECT_EQ(readFile("arv_log.txt"),
              std::string(kInstalledMame) + " pong " + mameOptions() + "\r\n");
    EXPECT_TRUE(exists("mame/cfg/pong.cfg")) << "the emulator ran the game\n" << result.output;
    EXPECT_FALSE(exists(".mame"));
    const Json dump = readDump("dump.json");
    const Json& main = form(dump, "Main");
    EXPECT_TRUE(main["shown"].flag);
    EXPECT_TRUE(main["active"].flag);
    EXPECT_FALSE(control(main, "lblStatus")["visible"].flag);
    EXPECT_FALSE(dump["state"]["launchBusy"].flag);
}

// A non-MAME emulator in the AppDir's relative folder emu, its games in "SNES Roms".
class RomFolderLaunchTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeFile("SNES Roms/zelda3.sfc", "");
        makeFolder("emu");
        writeAppDir({.settings = "[BookKeeping]\r\nMute=-1\r\n",
                     .roms = "SNES Roms",
                     .directories = {{.name = "Snes Games", .entries = "5=Snes"}},
                     .lists = {"zelda3|Zelda 3|1992|Nintendo||Snes|Action|0.1|0|good|raster|"
                               "joy8way||\r\n"}});
    }

    void writeSnesConfig(const std::string& exe) const {
        writeFile("cfgs/Snes.cfg", "extension=.sfc\r\npath=emu\r\nexe=" + exe +
                                       "\r\nfull=1\r\nkeys=0\r\noptions;--write " +
                                       path("child.txt") + ";\r\n");
    }

    // Selects the game, then dumps the browser after the launch and again `later` ms after.
    void launchAndDump(int later) {
        const std::string script = "wait 200\nkey down 17\nkey up 17\nwait 200\ndump " +
                                   path("after.json") + "\nwait " + std::to_string(later) +
                                   "\ndump " + path("later.json") + "\n";
        const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Headless);
        ASSERT_EQ(result.exitStatus, 0) << result.output;
    }

    // The launch log's first line for this program.
    std::string logLine(const std::string& exe) const {
        return exe + " '" + path("SNES Roms/zelda3.sfc") + "' --write " + path("child.txt");
    }

    static const Json& timer(const Json& form, std::string_view name) {
        for (const Json& timer : form["timers"].items) {
            if (timer["name"].text == name) {
                return timer;
            }
        }
        static const Json kMissing;
        return kMissing;
    }
};

TEST_F(RomFolderLaunchTest, GameInAFolderWithABlankReachesTheEmulatorWhole) {
    writeSnesConfig(testChildProgram());
    launchAndDump(100);
    EXPECT_EQ(readFile("child.txt"), path("emu") + "\n" + path("SNES Roms/zelda3.sfc") +
                                         "\n--write\n" + path("child.txt") + "\n");
    EXPECT_EQ(readFile("arv_log.txt"), logLine(testChildProgram()) + "\r\n");
    const Json after = readDump("after.json");
    const Json& main = form(after, "Main");
    EXPECT_FALSE(control(main, "lblStatus")["visible"].flag);
    EXPECT_FALSE(timer(main, "timLaunchError")["enabled"].flag);
}

TEST_F(RomFolderLaunchTest, EmulatorNotInstalledIsNamedForFourSeconds) {
    writeSnesConfig("nosuchemu");
    launchAndDump(4000);
    const std::string failure = "Could not start nosuchemu: not found";
    EXPECT_EQ(readFile("arv_log.txt"), logLine("nosuchemu") + "\r\n" + failure + "\r\n");
    const Json after = readDump("after.json");
    const Json& main = form(after, "Main");
    EXPECT_TRUE(main["active"].flag);
    EXPECT_EQ(control(main, "lblStatus")["text"].text, failure);
    EXPECT_TRUE(control(main, "lblStatus")["visible"].flag);
    EXPECT_TRUE(timer(main, "timLaunchError")["enabled"].flag);
    EXPECT_FALSE(after["state"]["launchBusy"].flag);
    const Json laterDump = readDump("later.json");
    const Json& later = form(laterDump, "Main");
    EXPECT_FALSE(control(later, "lblStatus")["visible"].flag);
    EXPECT_EQ(control(later, "lblStatus")["text"].text, "");
    EXPECT_FALSE(timer(later, "timLaunchError")["enabled"].flag);
}

// The emulator never opens a window and plays deaf to a request to end; the player holds Esc
// on the X server's keyboard, which no window of the front end has while the game runs.
TEST_F(RomFolderLaunchTest, HoldingTheExitKeyEndsAGameThatHangsAndTheBrowserComesBack) {
    std::unique_ptr<XScreen> screen;
    if (!displayAvailable() || !(screen = XScreen::open())) {
        GTEST_SKIP() << "needs the X display with XTest";
    }
    writeFile("cfgs/Snes.cfg", "extension=.sfc\r\npath=emu\r\nexe=" + testChildProgram() +
                                   "\r\nfull=1\r\nkeys=0\r\noptions;--ignore-term --sleep "
                                   "600000 --write " +
                                   path("child.txt") + ";\r\n");
    const std::string script =
        "wait 200\nkey down 17\nkey up 17\nwait 200\ndump " + path("after.json") + "\n";
    std::chrono::steady_clock::time_point pressed;
    std::chrono::steady_clock::time_point ended;
    const ProgramResult result =
        runAlongside(programPath("Arvello"), {}, script, [&](const std::function<bool()>& running) {
            ASSERT_TRUE(
                within(std::chrono::seconds(20), [&] { return screen->viewableWindows() > 0; }));
            // The front end's window goes away while the game has the screen.
            ASSERT_TRUE(
                within(std::chrono::seconds(20), [&] { return screen->viewableWindows() == 0; }));
            pressed = std::chrono::steady_clock::now();
            screen->holdKey(XK_Escape);
            std::this_thread::sleep_for(std::chrono::milliseconds(3500));
            screen->releaseKey(XK_Escape);
            // Once back, the script dumps and ends at once: too soon to see the window again.
            EXPECT_TRUE(within(std::chrono::seconds(20), [&] { return !running(); }));
            ended = std::chrono::steady_clock::now();
        });
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    // Three seconds of holding, then two more for the deaf child before it is killed.
    EXPECT_GE(ended - pressed, std::chrono::seconds(5));
    EXPECT_LT(ended - pressed, std::chrono::seconds(15));
    EXPECT_FALSE(exists("child.txt")) << "the child was killed in its sleep";
    EXPECT_EQ(readFile("arv_log.txt"), testChildProgram() + " '" + path("SNES Roms/zelda3.sfc") +
                                           "' --ignore-term --sleep 600000 --write " +
                                           path("child.txt") + "\r\n");
    EXPECT_NE(result.output.find("the exit key was held; the game was ended"), std::string::npos)
        << result.output;
    const Json after = readDump("after.json");
    const Json& main = form(after, "Main");
    EXPECT_TRUE(main["shown"].flag);
    EXPECT_TRUE(main["active"].flag);
    EXPECT_FALSE(control(main, "lblStatus")["visible"].flag) << "no launch failure is shown";
    EXPECT_FALSE(after["state"]["launchBusy"].flag);
}

// A downloaded master list names a program to start and a set name MAME would read as one of
// its options; the first start builds the lists from it, and neither row is started.
class HostileListTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeFile("roms/-autoboot_script.zip", "");
        writeAppDir({.settings = "[BookKeeping]\r\nMute=-1\r\n",
                     .mameConfig = "extension=.zip\r\npath=\r\nexe=" + testChildProgram() +
                                   "\r\nfull=0\r\nkeys=0\r\noptions;--write " + path("child.txt") +
                                   ";\r\n",
                     .directories = {{.name = "All Games", .entries = "5=MAME;5=Custom"}}});
        const std::string program = testChildProgram();
        writeFile("masterlist.lst",
                  "-autoboot_script|Boot Script|1980|Nobody|-autoboot_script|MAME|Sports|0.1||"
                  "good|raster|dial||\r\n" +
                      program + "|Evil Program|1999|Nobody|" + program +
                      "|Custom|Sports|0.1||good|raster|dial||\r\n");
    }
};

TEST_F(HostileListTest, NeitherAnOptionNorAProgramFromTheListIsStarted) {
    const std::string script = "wait 1000\nkey down 17\nkey up 17\nwait 200\ndump " +
                               path("option.json") +
                               "\nwait 4100\nkey down 40\nwait 60\nkey up 40\nwait 300\n"
                               "key down 17\nkey up 17\nwait 200\ndump " +
                               path("program.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_FALSE(exists("arv_log.txt")) << "nothing was run";
    EXPECT_FALSE(exists("child.txt"));
    const struct {
        const char* dump;
        const char* row;
        const char* status;
    } cases[] = {
        {"option.json", "Boot Script", "Not started: set name begins with \"-\""},
        {"program.json", "Evil Program", "Not started: not listed in custom.lst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dump);
        const Json dump = readDump(c.dump);
        const Json& main = form(dump, "Main");
        const Json& rows = control(main, "List1");
        const double row = rows["listIndex"].number();
        ASSERT_GE(row, 0);
        EXPECT_EQ(rows["items"][static_cast<std::size_t>(row)].text, c.row);
        EXPECT_EQ(control(main, "lblStatus")["text"].text, c.status);
        EXPECT_TRUE(control(main, "lblStatus")["visible"].flag);
        EXPECT_FALSE(dump["state"]["launchBusy"].flag);
    }
}

} // namespace
} // namespace arv::test
