// The runner's watchdog: a program still running after its time limit is killed, and the test
// fails naming the program and its script instead of hanging.
#include <chrono>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

using WatchdogTest = ProgramTest;

TEST_F(WatchdogTest, ProgramPastItsTimeLimitIsKilledAndNamedInAFailure) {
    // The 300 ms limit is far below the child's 60000 ms sleep, so only the watchdog can end this
    // run.
    setTimeLimit(std::chrono::milliseconds(300));
    const std::string script = "wait 10\n";
    ProgramResult result;
    ::testing::TestPartResultArray failures;
    const auto start = std::chrono::steady_clock::now();
    {
        // INTERCEPT_ONLY_CURRENT_THREAD collects the failure that runProgram reports into
        // `failures` instead of failing this test. The scope closes before the checks below, so
        // those checks report as usual.
        const ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        result = runProgram(testChildProgram(), script, Backend::Headless, {"--sleep", "60000"});
    }
    // The 30 s bound is well above the 300 ms limit and well below the 60 s sleep. It fails only
    // if the run waited for the child instead of killing it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));

    EXPECT_TRUE(result.started);
    EXPECT_TRUE(result.timedOut);
    EXPECT_NE(result.exitStatus, 0);
    // Exactly one failure must be recorded, and its message must hold the program path, the script
    // file's path and the script's text.
    ASSERT_EQ(failures.size(), 1);
    const std::string message = failures.GetTestPartResult(0).message();
    for (const std::string& part : {testChildProgram(), path("script.txt"), script}) {
        EXPECT_NE(message.find(part), std::string::npos) << part << " is not in:\n" << message;
    }
}

TEST_F(WatchdogTest, ProgramEndingInTimeIsLeftAlone) {
    // The 30 s limit comfortably outlasts a 100 ms sleep, so the run is not killed and the child's
    // own exit status 3 comes back unchanged.
    setTimeLimit(std::chrono::seconds(30));
    const ProgramResult result = runProgram(testChildProgram(), "wait 10\n", Backend::Headless,
                                            {"--sleep", "100", "--exit", "3"});
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 3);
}

} // namespace
} // namespace arv::test
