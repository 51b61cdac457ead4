// Runs one child process from a command line and blocks until it has ended.
#include "shared/shell_and_wait.h"

#include <utility>
#include <vector>

#include "shared/command_line.h"
#include "shared/program_finder.h"

namespace arv {

namespace {

// A null `error` means the caller wants only the true or false result.
void setError(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
}

} // namespace

// Values with no case of their own, such as 4, 7 or -1, all give NormalFocused.
WindowStyle windowStyleForLaunchStyle(long long launchStyle) {
    switch (launchStyle) {
    case 0:
        return WindowStyle::Hidden;
    case 1:
        return WindowStyle::MaximisedFocused;
    case 2:
        return WindowStyle::MinimisedFocused;
    case 3:
        return WindowStyle::MinimisedUnfocused;
    case 5:
        return WindowStyle::NormalUnfocused;
    default:
        return WindowStyle::NormalFocused;
    }
}

// `fs` and `launcher` are held by reference, so both must outlive the runner.
ProcessRunner::ProcessRunner(FileSystem& fs, ProcessLauncher& launcher, std::string searchPath)
    : m_fs(fs), m_launcher(launcher), m_searchPath(std::move(searchPath)) {}

bool ProcessRunner::ShellAndWait(std::string_view commandLine, const ShellOptions& options,
                                 std::string* error) {
    std::vector<std::string> arguments = splitCommandLine(commandLine);
    if (arguments.empty()) {
        setError(error, "empty command line");
        return false;
    }
    // The name is kept before `arguments` is moved into run, so the error text can still name the
    // program.
    const std::string program = arguments.front();
    const RunResult result = run(std::move(arguments), options);
    if (!result.started) {
        setError(error, "cannot start " + program + ": " + result.reason);
        return false;
    }
    // True means only that the child started; its exit status is read through lastExitCode.
    return true;
}

bool ProcessRunner::finds(std::string_view commandLine) {
    const std::vector<std::string> words = splitCommandLine(commandLine);
    // The empty check comes first so front() is never called on no words; nothing is run.
    return !words.empty() && lookUpProgram(m_fs, words.front(), m_searchPath).program.has_value();
}

RunResult ProcessRunner::run(std::vector<std::string> arguments, const ShellOptions& options) {
    RunResult result;
    // Without a program name no lookup is tried, and the result reads as not found.
    if (arguments.empty()) {
        result.reason = kProgramNotFound;
        return result;
    }
    ProgramLookup lookup = lookUpProgram(m_fs, arguments.front(), m_searchPath);
    if (!lookup.program) {
        result.reason = lookup.reason;
        return result;
    }
    LaunchRequest request{std::move(*lookup.program), std::move(arguments), options.style,
                          std::nullopt, ErrorOutput::Inherit};
    // The child's standard error then goes to /dev/null instead of being inherited.
    if (options.discardErrors) {
        request.errorFile = "/dev/null";
    }
    if (options.outputFile) {
        request.outputFile = m_fs.resolve(*options.outputFile);
    }
    request.onOutput = options.onOutput;
    request.stopWhen = options.stopWhen;
    request.waitForItsGroup = options.waitForItsGroup;
    const LaunchResult launched = m_launcher.runAndWait(request);
    // Even a failed start may have created the output file.
    m_fs.invalidateCache();
    result.started = launched.started;
    result.reason = launched.error;
    result.exitCode = launched.exitCode;
    result.runTime = launched.runTime;
    result.stopped = launched.stopped;
    // A failed start leaves m_lastExitCode at the status of the previous child, or 0 if none ran;
    // a child killed by a signal stores -1.
    if (launched.started) {
        m_lastExitCode = launched.exitCode;
    }
    return result;
}

} // namespace arv
