// Child processes on POSIX under a time limit: one that ends in time gives its exit status,
// one that runs over is killed together with what it started.
#include "platform/posix/posix_process_launcher.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace arv {
namespace {

using namespace std::chrono_literals;

class PosixProcessLauncherTest : public test::TempFolderTest {
protected:
    LaunchRequest childRequest(std::vector<std::string> options) const {
        LaunchRequest request;
        request.program = ARV_TEST_CHILD;
        request.arguments = {request.program};
        request.arguments.insert(request.arguments.end(), options.begin(), options.end());
        request.outputFile = path("output.txt");
        return request;
    }
};

TEST_F(PosixProcessLauncherTest, ChildEndingWithinItsTimeLimitGivesItsExitStatus) {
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
    EXPECT_LT(std::chrono::steady_clock::now() - start, 800ms);
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    EXPECT_EQ(result.exitCode, -1);

    std::this_thread::sleep_until(start + 1500ms);
    EXPECT_FALSE(exists("late.txt")) << "the forked copy outlived the limit";
}

} // namespace
} // namespace arv
