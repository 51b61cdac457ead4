// The front end launching the real emulator on a game that needs no ROM files, under the
// virtual X server: the emulator runs, the front end takes the screen back and logs the line.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"

namespace arv::test {
namespace {

constexpr const char* kMame = "/usr/games/mame";

class LaunchTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // pong needs no ROM files; an empty archive is enough for it to be listed. The emulator
        // knows no exit-key options, and its own folders stay in the test folder.
        writeFile("roms/pong.zip", "");
        writeAppDir(
            {.mameConfig = "extension=.zip\r\npath=" + path("") + "\r\nexe=" + kMame +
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
    ASSERT_TRUE(std::filesystem::exists(kMame)) << "scripts/install-deps installs the emulator";
    writeFile("arvello.ini", "[BookKeeping]\r\nMute=-1\r\n");
    const std::string script = "wait 200\n"
                               "key down 17\n"
                               "key up 17\n"
                               "wait 200\n"
                               "dump " +
                               path("dump.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    EXPECT_EQ(readFile("arv_log.txt"), std::string(kMame) + " pong " + mameOptions() + "\r\n");
    EXPECT_TRUE(exists("mame/cfg/pong.cfg")) << "the emulator ran the game\n" << result.output;
    EXPECT_FALSE(exists(".mame"));
    const Json dump = readDump("dump.json");
    const Json& main = form(dump, "Main");
    EXPECT_TRUE(main["shown"].flag);
    EXPECT_TRUE(main["active"].flag);
    EXPECT_FALSE(control(main, "lblStatus")["visible"].flag);
    EXPECT_FALSE(dump["state"]["launchBusy"].flag);
}

} // namespace
} // namespace arv::test
