// The front end asked to end from outside: a logout, a closed terminal or Ctrl+C while the
// player browses or plays. The game ends, the settings are saved as the exit saves them, the
// program ends with status 0 and the machine is never powered off. And the games started
// through a launcher script that ends at once, and a second front end on the same AppDir.
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLaunchScript = "wait 200\nkey down 17\nkey up 17\nwait 200\n";

class QuitSignalTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeFile("roms/game.zip", "");
        makeFolder("emu");
        writeAppDir({.settings = "[Arvello]\r\nShutDownOnExit=1\r\n[BookKeeping]\r\nMute=-1\r\n",
                     .directories = {{.name = "Games", .entries = "5=Emu"}},
                     .lists = {"game|Game|1981|Maker||Emu|Maze|0.1|0|good|raster|joy4way||\r\n"}});
    }

    // The emulator is the test child with these options.
    void writeEmulator(const std::string& options) const {
        writeFile("cfgs/Emu.cfg", "extension=.zip\r\npath=emu\r\nexe=" + testChildProgram() +
                                      "\r\nfull=0\r\nkeys=0\r\noptions;" + options + ";\r\n");
    }

    // The exit sequence writes the settings it keeps, the volume among them.
    bool settingsSaved() const {
        return readFile("arvello.ini").find("VolRate=") != std::string::npos;
    }
};

TEST_F(QuitSignalTest, ASignalDuringAGameEndsItThenTheFrontEndSavesAndEnds) {
    const struct {
        const char* options;
    } cases[] = {
        {"--signal-parent TERM"},
        {"--signal-parent HUP"},
        {"--signal-parent INT"},
        // A logout signals the whole session; the game has a process group of its own.
        {"--signal-parent-group TERM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        writeFile("arvello.ini", "[Arvello]\r\nShutDownOnExit=1\r\n[BookKeeping]\r\nMute=-1\r\n");
        writeEmulator(std::string(c.options) + " --sleep 600000 --write " + path("child.txt"));
        const auto start = std::chrono::steady_clock::now();
        const ProgramResult result = runProgram(
            programPath("Arvello"),
            std::string(kLaunchScript) + "dump " + path("never.json") + "\n", Backend::Headless);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
        EXPECT_TRUE(settingsSaved()) << readFile("arvello.ini");
        EXPECT_EQ(result.output.find("power off"), std::string::npos) << result.output;
        EXPECT_FALSE(exists("child.txt")) << "the game was ended, not waited for";
        EXPECT_FALSE(exists("never.json")) << "the quit was honoured when the game ended";
        EXPECT_TRUE(processesOf(testChildProgram()).empty());
    }
}

TEST_F(QuitSignalTest, ASignalWhileBrowsingSavesAndEnds) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        writeFile("arvello.ini", "[BookKeeping]\r\nMute=-1\r\n");
        const ProgramResult result =
            runInPerson(programPath("Arvello"), [&](const std::function<bool()>& running) {
                std::vector<int> frontEnds;
                ASSERT_TRUE(within(20s, [&] {
                    frontEnds = processesOf(programPath("Arvello"));
                    return !frontEnds.empty();
                }));
                std::this_thread::sleep_for(2s);
                ::kill(frontEnds.front(), signal);
                EXPECT_TRUE(within(20s, [&] { return !running(); }));
            });
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        EXPECT_TRUE(settingsSaved()) << readFile("arvello.ini");
    }
}

// The script starts the game and ends at once; the browser comes back when the game ends.
TEST_F(QuitSignalTest, AGameStartedThroughALauncherScriptIsWaitedFor) {
    writeEmulator("--orphan --sleep 1500 --write " + path("child.txt"));
    const ProgramResult result = runProgram(
        programPath("Arvello"), std::string(kLaunchScript) + "dump " + path("after.json") + "\n",
        Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_TRUE(exists("child.txt")) << "the game had ended before the browser came back";
    EXPECT_TRUE(processesOf(testChildProgram()).empty());
    const Json after = readDump("after.json");
    EXPECT_TRUE(form(after, "Main")["active"].flag);
}

// The first front end plays a game; a second one on the same AppDir is turned away. The lock
// goes with the first one's process, even when it is killed and its game runs on.
TEST_F(QuitSignalTest, ASecondFrontEndOnTheAppDirIsTurnedAwayUntilTheFirstHasGone) {
    writeEmulator("--sleep 4000 --write " + path("child.txt"));
    ProgramResult second;
    ProgramResult third;
    const ProgramResult first = runAlongside(
        programPath("Arvello"), {"--headless"}, std::string(kLaunchScript),
        [&](const std::function<bool()>& running) {
            ASSERT_TRUE(within(20s, [&] { return !processesOf(testChildProgram()).empty(); }));
            second = runProgram(programPath("Arvello"), "wait 100\n", Backend::Headless);
            for (const int frontEnd : processesOf(programPath("Arvello"))) {
                ::kill(frontEnd, SIGKILL);
            }
            EXPECT_TRUE(within(20s, [&] { return !running(); }));
            third = runProgram(programPath("Arvello"), "wait 100\n", Backend::Headless);
        });
    EXPECT_EQ(first.exitStatus, -1) << "killed";
    EXPECT_EQ(second.exitStatus, 1) << second.output;
    EXPECT_NE(second.output.find("Another Arvello is already running on " + root()),
              std::string::npos)
        << second.output;
    EXPECT_EQ(third.exitStatus, 0) << third.output;
}

} // namespace
} // namespace arv::test
