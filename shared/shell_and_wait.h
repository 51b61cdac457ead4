// The process runner: starts a command line as a child process and blocks until it ends.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "platform/process_launcher.h"

namespace arv {

// The child window style for a LaunchStyle setting (0 hidden, 1 maximised, 2 minimised,
// 3 minimised without focus, 4 normal, 5 normal without focus, anything else normal).
WindowStyle windowStyleForLaunchStyle(long long launchStyle);

struct ShellOptions {
    WindowStyle style = WindowStyle::NormalFocused;
    std::optional<std::string> outputFile; // the child's output goes to this file
    // Or to this handler, piece by piece while the child runs.
    std::function<void(std::string_view)> onOutput{};
    // The child's standard error is dropped, for a probe whose complaints mean nothing to the
    // user.
    bool discardErrors = false;
    // Asked while the child runs; true ends it and the processes it started.
    std::function<bool()> stopWhen{};
    // The run lasts until the child and every process it started in its group have ended.
    bool waitForItsGroup = false;
};

// What became of one run.
struct RunResult {
    bool started = false;
    // Why nothing started: kProgramNotFound, kProgramNotExecutable or the system's text.
    std::string reason;
    int exitCode = -1; // the child's exit status; -1 when it was killed by a signal
    std::chrono::milliseconds runTime{0};
    bool stopped = false; // the options' stopWhen ended the child

    bool endedBySignal() const { return started && exitCode == -1; }
};

class ProcessRunner final {
public:
    ProcessRunner(FileSystem& fs, ProcessLauncher& launcher, std::string searchPath);

    // Splits the command line, finds the program and runs it in the current folder, waiting
    // without time limit. False, with the reason in `error`, when nothing could be started.
    // File-system caches are dropped afterwards because the child may have written files.
    bool ShellAndWait(std::string_view commandLine, const ShellOptions& options,
                      std::string* error = nullptr);

    // Runs the program `arguments` names first with exactly these arguments, however they are
    // written: no splitting and no quoting. Found, run and waited for as ShellAndWait does.
    RunResult run(std::vector<std::string> arguments, const ShellOptions& options);

    // Whether the program a command line names first is there to run, found as ShellAndWait
    // finds it.
    bool finds(std::string_view commandLine);

    // The exit status of the last child that ran.
    int lastExitCode() const { return m_lastExitCode; }

private:
    FileSystem& m_fs;
    ProcessLauncher& m_launcher;
    std::string m_searchPath;
    int m_lastExitCode = 0;
};

} // namespace arv
