// The process runner with real child processes: it waits, runs in the current folder, finds
// programs as desktop command lines name them and never lets a shell see the arguments.
#include "shared/shell_and_wait.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

namespace stdfs = std::filesystem;

// Copies of the test child are placed so that each lookup rule has a target, and the current
// folder is moved to work so relative names resolve there.
class ShellAndWaitTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // Recorder and Child sit in the current folder, and Pathfinder only in bin, the runner's
        // search folder. Their capitalised names differ from the lower- and upper-case spellings
        // the command lines use.
        installProgram("work/Recorder");
        installProgram("work/tools dir/Child");
        installProgram("bin/Pathfinder");
        // An executable text file without an interpreter line; if anything handed it to a shell,
        // its `touch x` would leave work/x behind, which the failure tests check for.
        writeFile("work/script", "touch x\n");
        stdfs::permissions(path("work/script"), stdfs::perms::owner_exec, stdfs::perm_options::add);
        makeFolder("work/Out");
        // A failed change of folder ends the test here, before any case can run against the wrong
        // folder.
        ASSERT_TRUE(m_fs.setCurrentDirectory(path("work")));
    }

    void installProgram(const std::string& relative) const {
        makeFolder(stdfs::path(relative).parent_path().string());
        stdfs::copy_file(test::testChildProgram(), path(relative));
    }

    // The launcher is a parameter so a test can swap in one that records requests instead of
    // starting processes; bin is the folder searched after the current one.
    ProcessRunner runner(ProcessLauncher& launcher) { return {m_fs, launcher, path("bin")}; }

    // What the test child reports: its current folder, then each argument on its own line.
    std::string report(const std::vector<std::string>& arguments) const {
        // canonical resolves symlinks and dot segments, so the expected folder matches the
        // resolved current folder the child reports.
        std::string text = stdfs::canonical(path("work")).string() + "\n";
        for (const auto& argument : arguments) {
            text += argument + "\n";
        }
        return text;
    }

    PosixFileSystem m_fs;
    PosixProcessLauncher m_launcher;
};

struct RunCase {
    std::string commandLine;
    std::vector<std::string> arguments; // as the child receives them after argv[0]
};

TEST_F(ShellAndWaitTest, RunsTheNamedProgramInTheCurrentFolderAndWaits) {
    // The cases cover a lower-case name, an upper-case .EXE name with a quoted argument, a quoted
    // folder with a backslash, a program found only in bin, and an absolute path whose folder is
    // spelled in upper case.
    const RunCase cases[] = {
        {"recorder --write out.txt a", {"--write", "out.txt", "a"}},
        {R"(RECORDER.EXE --write out.txt "a b")", {"--write", "out.txt", "a b"}},
        {R"("tools dir\child.exe" --write out.txt a)", {"--write", "out.txt", "a"}},
        {"pathfinder.exe --write out.txt a", {"--write", "out.txt", "a"}},
        {path("WORK/recorder") + " --write out.txt a", {"--write", "out.txt", "a"}},
    };
    auto processRunner = runner(m_launcher);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // Removed first so that a file left by the previous case cannot satisfy this one.
        stdfs::remove(path("work/out.txt"));
        std::string error;
        // ASSERT ends the loop at the first refusal and prints the runner's reason.
        ASSERT_TRUE(processRunner.ShellAndWait(c.commandLine, {}, &error)) << error;
        EXPECT_EQ(readFile("work/out.txt"), report(c.arguments));
    }
}

TEST_F(ShellAndWaitTest, ArgumentsNeverGoThroughAShell) {
    // Quoted shell syntax arrives as one argument each, and unquoted operators, substitutions,
    // `$HOME` and `*` are split only at spaces and passed literally, never expanded.
    const RunCase cases[] = {
        {R"cmd(recorder --write args.txt "; touch x" "$(touch y)" "`touch z`")cmd",
         {"--write", "args.txt", "; touch x", "$(touch y)", "`touch z`"}},
        {"recorder --write args.txt ; touch x && touch y | touch z > w",
         {"--write", "args.txt", ";", "touch", "x", "&&", "touch", "y", "|", "touch", "z", ">",
          "w"}},
        {"recorder --write args.txt $(touch y) `touch z` $HOME *",
         {"--write", "args.txt", "$(touch", "y)", "`touch", "z`", "$HOME", "*"}},
    };
    auto processRunner = runner(m_launcher);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        std::string error;
        ASSERT_TRUE(processRunner.ShellAndWait(c.commandLine, {}, &error)) << error;
        EXPECT_EQ(readFile("work/args.txt"), report(c.arguments));
        // If none of x, y, z or w exists, no `touch` or `>` redirect ran.
        for (const char* created : {"x", "y", "z", "w"}) {
            EXPECT_FALSE(exists(std::string("work/") + created)) << created;
        }
    }
}

TEST_F(ShellAndWaitTest, ReportsTheExitCode) {
    const struct {
        const char* commandLine;
        int exitCode;
    } cases[] = {{"recorder --exit 3", 3}, {"recorder", 0}, {"recorder --exit 255", 255}};
    auto processRunner = runner(m_launcher);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        // The error pointer is optional, so this call passes none.
        ASSERT_TRUE(processRunner.ShellAndWait(c.commandLine, {}));
        EXPECT_EQ(processRunner.lastExitCode(), c.exitCode);
    }
}

TEST_F(ShellAndWaitTest, FailsWithAReasonWhenNothingStarts) {
    // An empty `reasonMentions` matches any text, since find of "" returns 0; the blank lines then
    // only need a non-empty reason. `./pathfinder` fails because `./` points at the current folder
    // and Pathfinder is only in bin. The last case fails on its output file's missing folder even
    // though recorder exists.
    const struct {
        const char* commandLine;
        std::optional<std::string> outputFile;
        const char* reasonMentions;
    } cases[] = {
        {"", std::nullopt, ""},
        {" \t ", std::nullopt, ""},
        {"missing --write out.txt", std::nullopt, "missing"},
        {"./pathfinder --write out.txt", std::nullopt, "pathfinder"},
        // An executable text file must not be handed to a shell as a script.
        {"script", std::nullopt, "script"},
        {"recorder --write out.txt", "no such folder/listing.txt", "recorder"},
    };
    auto processRunner = runner(m_launcher);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        std::string error;
        EXPECT_FALSE(
            processRunner.ShellAndWait(c.commandLine, {.outputFile = c.outputFile}, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.reasonMentions), std::string::npos) << error;
        // Nothing may have started: no out.txt, not even for the case whose only fault is the
        // output folder, and no x from the script.
        EXPECT_FALSE(exists("work/out.txt"));
        EXPECT_FALSE(exists("work/x"));
    }
}

TEST_F(ShellAndWaitTest, RedirectsOutputReplacingTheFile) {
    // The old content is 4096 bytes, longer than the child's report, so any trailing `#` would
    // show the file was written over rather than replaced.
    writeFile("work/Out/listing.txt", std::string(4096, '#'));
    auto processRunner = runner(m_launcher);
    std::string error;
    // A backslash and a different case in the output name still have to reach the existing
    // work/Out/listing.txt.
    ASSERT_TRUE(processRunner.ShellAndWait("recorder -listxml",
                                           {.outputFile = R"(out\LISTING.txt)"}, &error))
        << error;
    EXPECT_EQ(readFile("work/Out/listing.txt"), report({"-listxml"}));
}

TEST_F(ShellAndWaitTest, SeesFilesTheChildWrote) {
    auto processRunner = runner(m_launcher);
    // Asserting absence first shows the file is the child's. The upper-case name must still find
    // the lower-case out.txt after another process created it.
    ASSERT_FALSE(m_fs.fileExists("OUT.TXT"));
    ASSERT_TRUE(processRunner.ShellAndWait("recorder --write out.txt", {}));
    EXPECT_TRUE(m_fs.fileExists("OUT.TXT"));
}

TEST_F(ShellAndWaitTest, RunsAnArgumentListAsItIs) {
    auto processRunner = runner(m_launcher);
    // A folder with a space, a path with spaces, an empty string, quotes with backslashes, and
    // shell syntax: `run` must pass each on unchanged, the empty one included.
    const std::vector<std::string> arguments = {"tools dir/child", "/roms/SNES Roms/zelda3.sfc", "",
                                                R"("quoted" a\"b)", "$(id);x"};
    // `run` takes a ready argument list. Its first entry names the program, here through a folder
    // in the current one, and the rest reach the child as its arguments.
    const RunResult result =
        processRunner.run({arguments[0], arguments[1], arguments[2], arguments[3], arguments[4],
                           "--write", "out.txt", "--exit", "3"},
                          {});
    ASSERT_TRUE(result.started) << result.reason;
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(readFile("work/out.txt"),
              report({arguments[1], arguments[2], arguments[3], arguments[4], "--write", "out.txt",
                      "--exit", "3"}));
    // runTime is only checked against a loose upper bound, so a slow machine does not fail the
    // test.
    EXPECT_LT(result.runTime, std::chrono::seconds(10));
}

TEST_F(ShellAndWaitTest, RunTellsWhyNothingStarted) {
    writeFile("work/data", "plain data\n");
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } cases[] = {
        {{}, "not found"},
        {{"missing", "a b"}, "not found"},
        {{"tools dir/missing"}, "not found"},
        {{"data"}, "not executable"},
        {{"./data"}, "not executable"},
        {{"script"}, "Exec format error"},
    };
    auto processRunner = runner(m_launcher);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.front());
        const RunResult result = processRunner.run(c.arguments, {});
        EXPECT_FALSE(result.started);
        EXPECT_EQ(result.reason, c.reason);
    }
}

// Records the request instead of starting anything.
class RecordingLauncher final : public ProcessLauncher {
public:
    // Exit code 7 is what lets the test show that lastExitCode comes from the launcher's result.
    LaunchResult runAndWait(const LaunchRequest& request) override {
        m_request = request;
        return {.started = true, .exitCode = 7, .error = {}};
    }
    LaunchRequest m_request;
};

TEST_F(ShellAndWaitTest, HandsTheLauncherTheArgumentsAsWritten) {
    RecordingLauncher launcher;
    auto processRunner = runner(launcher);
    // The request's first argument keeps the name as written, `RECORDER.EXE`, while the program is
    // the resolved file. Quotes are removed and the backslash in `c\d` stays.
    ASSERT_TRUE(processRunner.ShellAndWait(
        R"(RECORDER.EXE "a b" c\d)",
        {.style = WindowStyle::MinimisedUnfocused, .outputFile = std::nullopt}));
    const auto& request = launcher.m_request;
    // equivalent compares the files themselves, so any spelling of the resolved path passes.
    EXPECT_TRUE(stdfs::equivalent(request.program, path("work/Recorder"))) << request.program;
    EXPECT_EQ(request.arguments, (std::vector<std::string>{"RECORDER.EXE", "a b", R"(c\d)"}));
    EXPECT_EQ(request.style, WindowStyle::MinimisedUnfocused);
    EXPECT_FALSE(request.outputFile.has_value());
    EXPECT_EQ(processRunner.lastExitCode(), 7);
}

TEST(WindowStyleTest, FollowsTheLaunchStyleSetting) {
    // Styles 0 to 5 each have their own window style; every other value, above or below, falls
    // back to NormalFocused.
    const struct {
        long long launchStyle;
        WindowStyle expected;
    } cases[] = {
        {0, WindowStyle::Hidden},           {1, WindowStyle::MaximisedFocused},
        {2, WindowStyle::MinimisedFocused}, {3, WindowStyle::MinimisedUnfocused},
        {4, WindowStyle::NormalFocused},    {5, WindowStyle::NormalUnfocused},
        {6, WindowStyle::NormalFocused},    {9, WindowStyle::NormalFocused},
        {-1, WindowStyle::NormalFocused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.launchStyle);
        EXPECT_EQ(windowStyleForLaunchStyle(c.launchStyle), c.expected);
    }
}

} // namespace
} // namespace arv
