// Child processes on POSIX: one that ends within its time limit gives its exit status, one
// that runs over is killed together with what it started, and output can be taken as it comes.
#include "platform/posix/posix_process_launcher.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/build_paths.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

using namespace std::chrono_literals;

// Tests name their files with path() and check them with exists(), both working in the temporary
// folder that the base fixture provides.
class PosixProcessLauncherTest : public test::TempFolderTest {
protected:
    // Builds a request that runs the test child program, with argv[0] set to the program's own
    // path followed by the given options. Output goes to output.txt unless a test resets
    // outputFile.
    LaunchRequest childRequest(std::vector<std::string> options) const {
        LaunchRequest request;
        request.program = test::testChildProgram();
        request.arguments = {request.program};
        request.arguments.insert(request.arguments.end(), options.begin(), options.end());
        request.outputFile = path("output.txt");
        return request;
    }
};

TEST_F(PosixProcessLauncherTest, ChildEndingWithinItsTimeLimitGivesItsExitStatus) {
    // The child sleeps 50 ms and exits with 4, far inside the 30 s limit, so its own status comes
    // back unchanged.
    LaunchRequest request = childRequest({"--sleep", "50", "--exit", "4"});
    request.timeLimit = 30s;
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    EXPECT_TRUE(result.started);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 4);
}

TEST_F(PosixProcessLauncherTest, ChildPastItsTimeLimitIsKilledWithTheProcessesItStarted) {
    // Both the child and the copy it forks would write late.txt after a second.
    LaunchRequest request =
        childRequest({"--fork", "--sleep", "1000", "--write", path("late.txt")});
    request.timeLimit = 100ms;
    const auto start = std::chrono::steady_clock::now();
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    // The child sleeps a full second, so returning in under 800 ms proves the launcher ended it at
    // about the 100 ms limit rather than waiting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    // A timed-out run reports -1 rather than any status of the killed child.
    EXPECT_EQ(result.exitCode, -1);

    // Sleeping until 1.5 s after the start passes the 1 s mark at which the child or its forked
    // copy would have written late.txt. If the file is absent, both were killed.
    std::this_thread::sleep_until(start + 1500ms);
    EXPECT_FALSE(exists("late.txt")) << "the forked copy outlived the limit";
}

// A child told to stop is asked to end; one deaf to that, with the copy it forked, is killed
// after the grace.
TEST_F(PosixProcessLauncherTest, AStopRequestEndsTheChildAndKillsItWhenItDoesNotListen) {
    // atLeast and below bound the whole run, measured from just before runAndWait is called.
    struct Case {
        std::vector<std::string> options;
        std::chrono::milliseconds atLeast;
        std::chrono::milliseconds below;
    };
    // The first child ends as soon as it is asked, so the run lasts just past the 100 ms at which
    // stopWhen turns true. The second ignores that request, so its bounds require a kill no sooner
    // than 2 s after the start and before its 4 s sleep ends and late.txt is written.
    const Case cases[] = {
        {{"--sleep", "60000"}, 100ms, 1500ms},
        {{"--ignore-term", "--fork", "--sleep", "4000", "--write", path("late.txt")},
         2000ms,
         3500ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front());
        LaunchRequest request = childRequest(c.options);
        const auto start = std::chrono::steady_clock::now();
        // stopWhen stays false for the first 100 ms and is true after that. It reads start by
        // reference, and start lives until runAndWait returns.
        request.stopWhen = [&] { return std::chrono::steady_clock::now() - start > 100ms; };
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(result.started);
        EXPECT_TRUE(result.stopped);
        // No time limit is set, so the end counts as a stop and not as a timeout.
        EXPECT_FALSE(result.timedOut);
        EXPECT_GE(took, c.atLeast);
        EXPECT_LT(took, c.below);
    }
    // The second case ended at least 2 s after its start, so waiting 2 s more reaches the 4 s mark
    // at which its forked copy would write late.txt.
    std::this_thread::sleep_for(2000ms);
    EXPECT_FALSE(exists("late.txt")) << "the forked copy outlived the stop";
}

// A launcher script starts the game and ends at once: the run lasts until the game ends too,
// and a stop ends the game the script left behind.
TEST_F(PosixProcessLauncherTest, AChildWhoseGroupIsWaitedForRunsUntilWhatItStartedHasEnded) {
    // The child leaves behind a process that sleeps 700 ms and then writes game.txt. With
    // waitForItsGroup set, that process keeps the run going after the child itself has exited.
    LaunchRequest request =
        childRequest({"--orphan", "--sleep", "700", "--write", path("game.txt")});
    request.waitForItsGroup = true;
    const auto start = std::chrono::steady_clock::now();
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 700ms);
    // The reported status is the child's own 0, even though the run waited for the process it left
    // behind.
    EXPECT_EQ(result.exitCode, 0) << "the script's own status";
    EXPECT_TRUE(exists("game.txt")) << "the game had ended";

    request = childRequest({"--orphan", "--sleep", "3000", "--write", path("stopped.txt")});
    request.waitForItsGroup = true;
    const auto stopStart = std::chrono::steady_clock::now();
    // A stop after 300 ms, long before the left-behind process's 3 s sleep ends, must end that
    // process too. So the run returns within 1.5 s, and stopped.txt has still not appeared 3.5 s
    // after the start.
    request.stopWhen = [&] { return std::chrono::steady_clock::now() - stopStart > 300ms; };
    const LaunchResult stopped = PosixProcessLauncher().runAndWait(request);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_LT(std::chrono::steady_clock::now() - stopStart, 1500ms);
    std::this_thread::sleep_until(stopStart + 3500ms);
    EXPECT_FALSE(exists("stopped.txt")) << "the game outlived the stop";
}

TEST_F(PosixProcessLauncherTest, OutputGoesToTheHandlerWhileTheChildRuns) {
    struct Case {
        const char* name;
        std::vector<std::string> options;
        std::optional<std::chrono::milliseconds> timeLimit;
        bool timedOut;
    };
    const Case cases[] = {
        {"without time limit", {"--exit", "3"}, std::nullopt, false},
        {"ending in time", {"--exit", "3"}, 30s, false},
        // The child has written its lines and holds its output open past the limit.
        {"running over", {"--fork", "--sleep", "5000"}, 300ms, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchRequest request = childRequest(c.options);
        // With no output file, output goes only to onOutput, and output.txt must not be created.
        request.outputFile.reset();
        request.timeLimit = c.timeLimit;
        std::string output;
        request.onOutput = [&](std::string_view piece) { output += piece; };
        const auto start = std::chrono::steady_clock::now();
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        // Well before the child's sleep ends, with room for a loaded machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 3000ms);
        EXPECT_TRUE(result.started);
        EXPECT_EQ(result.timedOut, c.timedOut);
        // -1 for a run that timed out; otherwise the child's exit status of 3.
        EXPECT_EQ(result.exitCode, c.timedOut ? -1 : 3);
        // The child's first two lines are its working folder, which equals the test's current
        // folder, and its first option. They must arrive even when the run is cut off.
        EXPECT_TRUE(output.starts_with(std::filesystem::current_path().string() + "\n" +
                                       c.options.front() + "\n"))
            << output;
        EXPECT_FALSE(exists("output.txt"));
    }
}

TEST_F(PosixProcessLauncherTest, ChildThatCannotStartSaysWhy) {
    writeFile("data", "plain data\n");
    writeFile("script", "touch x\n");
    // With the execute bit set, the script passes the permission check, so exec itself refuses the
    // file's format.
    std::filesystem::permissions(path("script"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    makeFolder("folder");
    // A missing file, a plain data file, a folder and an executable file with no interpreter line
    // each fail before any child starts. The script's reason is the system's own text for the exec
    // error.
    const struct {
        std::string program;
        const char* reason;
    } cases[] = {
        {path("missing"), "not found"},
        {path("data"), "not executable"},
        {path("folder"), "not executable"},
        {path("script"), "Exec format error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        LaunchRequest request;
        request.program = c.program;
        request.arguments = {c.program};
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        EXPECT_FALSE(result.started);
        EXPECT_EQ(result.error, c.reason);
    }
    // No shell ran the script in its place, since that would have created x.
    EXPECT_FALSE(exists("x"));
}

TEST_F(PosixProcessLauncherTest, OutputToAMissingFolderIsTheSystemsReason) {
    LaunchRequest request = childRequest({});
    // The output file's folder does not exist, so opening the file fails and the child never
    // starts. The error is the system's text for that failure.
    request.outputFile = path("no folder/output.txt");
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    EXPECT_FALSE(result.started);
    EXPECT_EQ(result.error, "No such file or directory");
}

TEST_F(PosixProcessLauncherTest, ReportsHowLongTheChildRan) {
    const LaunchResult result =
        PosixProcessLauncher().runAndWait(childRequest({"--sleep", "300", "--exit", "2"}));
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitCode, 2);
    // The 300 ms sleep sets the lower bound; the 30 s upper bound only rules out a nonsense
    // duration.
    EXPECT_GE(result.runTime, 300ms);
    EXPECT_LT(result.runTime, 30s);
}

} // namespace
} // namespace arv
