// Starts a program as a child process and waits for it. No shell is ever involved: the
// caller has already split the command line and found the program.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv {

// How the child's first window is shown; a hint that backends without window control
// may ignore.
enum class WindowStyle {
    Hidden,
    MaximisedFocused,
    MinimisedFocused,
    MinimisedUnfocused,
    NormalFocused,
    NormalUnfocused,
};

// Where the child's standard error goes when its output is redirected.
enum class ErrorOutput { Inherit, WithOutput };

struct LaunchRequest {
    std::string program;                // host path of the executable
    std::vector<std::string> arguments; // argv, with argv[0] first
    WindowStyle style = WindowStyle::NormalFocused;
    std::optional<std::string> outputFile; // host path receiving the child's stdout
    ErrorOutput errors = ErrorOutput::Inherit;
    // A host path receiving the child's stderr on its own, whatever `errors` says.
    std::optional<std::string> errorFile{};
    // When the child runs longer, it and the processes it started are killed; no limit when
    // empty.
    std::optional<std::chrono::milliseconds> timeLimit{};
    // Instead of a file, the child's stdout may go to this handler: a piece at a time as the
    // child writes it, on the waiting thread, so output is used while the child runs.
    std::function<void(std::string_view)> onOutput{};
    // Asked every few milliseconds while the child runs, once its output is taken care of:
    // when it answers true, the child and the processes it started are asked to end, and
    // killed if they have not within two seconds.
    std::function<bool()> stopWhen{};
    // The child leads a process group of its own, and the run lasts until every process in it
    // has ended: a launcher script that starts the game and ends at once is waited for until
    // the game ends too.
    bool waitForItsGroup = false;
};

// The reasons a program cannot be started that the player is told in these words; any other
// reason is the system's own text.
inline constexpr std::string_view kProgramNotFound = "not found";
inline constexpr std::string_view kProgramNotExecutable = "not executable";

struct LaunchResult {
    bool started = false;
    int exitCode = -1; // the child's exit status; -1 when it was killed by a signal
    // Why the child could not be started: kProgramNotFound, kProgramNotExecutable or the
    // system's text.
    std::string error;
    bool timedOut = false; // the child ran past the request's time limit and was killed
    bool stopped = false;  // the request's stopWhen ended the child
    std::chrono::milliseconds runTime{0}; // from the start to the end of the child
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;

    // Starts the child in the current folder and blocks until it ends or its time limit, if
    // any, runs out.
    virtual LaunchResult runAndWait(const LaunchRequest& request) = 0;
};

} // namespace arv
