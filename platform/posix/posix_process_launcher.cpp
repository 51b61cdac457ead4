// Child processes on POSIX: posix_spawn of a program path already found, so neither a PATH
// search nor a shell ever takes part.
#include "platform/posix/posix_process_launcher.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/prctl.h>
#endif

extern char** environ;

namespace arv {

namespace {

// posix_spawn takes non-const strings, so the child's argv points into copies we own.
class ArgumentVector final {
public:
    explicit ArgumentVector(const LaunchRequest& request) : m_strings(request.arguments) {
        if (m_strings.empty()) {
            m_strings.push_back(request.program);
        }
        for (auto& text : m_strings) {
            m_pointers.push_back(text.data());
        }
        m_pointers.push_back(nullptr);
    }
    ArgumentVector(const ArgumentVector&) = delete;
    ArgumentVector& operator=(const ArgumentVector&) = delete;

    char* const* data() const { return m_pointers.data(); }

private:
    std::vector<std::string> m_strings;
    std::vector<char*> m_pointers;
};

// How often a child with a time limit or a stop condition is looked at; short beside any
// program's run.
constexpr std::chrono::milliseconds kPollInterval{5};
// How long a child asked to end has before it is killed.
constexpr std::chrono::seconds kStopGrace{2};

// A child with a time limit, a stop condition or a group to wait for leads a process group of
// its own, so that killing the group also ends whatever it started.
int setProcessGroup(const LaunchRequest& request, posix_spawnattr_t& attributes) {
    if (!request.timeLimit && !request.stopWhen && !request.waitForItsGroup) {
        return 0;
    }
    const int code = posix_spawnattr_setpgroup(&attributes, 0);
    return code != 0 ? code : posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
}

// `pipeEnd` is the child's end of the output pipe, or -1 when the output is not piped.
int redirectOutput(const LaunchRequest& request, int pipeEnd, posix_spawn_file_actions_t& actions) {
    if (request.errorFile) {
        const int code =
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, request.errorFile->c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (code != 0) {
            return code;
        }
    }
    int code = 0;
    if (request.outputFile) {
        code =
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, request.outputFile->c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
    } else if (pipeEnd >= 0) {
        code = posix_spawn_file_actions_adddup2(&actions, pipeEnd, STDOUT_FILENO);
    } else {
        return 0;
    }
    if (code == 0 && request.errors == ErrorOutput::WithOutput && !request.errorFile) {
        code = posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    return code;
}

// Returns 0 or the error number, as the posix_spawn family does.
int spawn(const LaunchRequest& request, int pipeEnd, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    int code = posix_spawn_file_actions_init(&actions);
    if (code != 0) {
        return code;
    }
    posix_spawnattr_t attributes;
    code = posix_spawnattr_init(&attributes);
    if (code != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return code;
    }
    code = redirectOutput(request, pipeEnd, actions);
    if (code == 0) {
        code = setProcessGroup(request, attributes);
    }
    const ArgumentVector argv(request);
    if (code == 0) {
        code =
            posix_spawn(&pid, request.program.c_str(), &actions, &attributes, argv.data(), environ);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return code;
}

// The output pipe's two ends; both -1 when the output is not piped. Both are closed on exec,
// so the child keeps only the copy made its standard output.
class OutputPipe final {
public:
    explicit OutputPipe(const LaunchRequest& request) {
        if (request.onOutput && !request.outputFile && pipe2(m_ends, O_CLOEXEC) != 0) {
            m_error = errno;
        }
    }
    ~OutputPipe() {
        closeEnd(m_ends[0]);
        closeEnd(m_ends[1]);
    }
    OutputPipe(const OutputPipe&) = delete;
    OutputPipe& operator=(const OutputPipe&) = delete;

    int error() const { return m_error; }
    int ours() const { return m_ends[0]; }
    int childs() const { return m_ends[1]; }
    // Once the child has its copy, ours must go, or reading would never see the end.
    void closeChilds() { closeEnd(m_ends[1]); }

private:
    static void closeEnd(int& end) {
        if (end >= 0) {
            ::close(end);
            end = -1;
        }
    }

    int m_ends[2] = {-1, -1};
    int m_error = 0;
};

constexpr std::size_t kOutputPiece = 1 << 16;

// Waits until `fd` can be read or the deadline passes; false when it passed.
bool readableBefore(int fd, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd watched{fd, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            return true;
        }
    }
}

// Hands the child's output on until the child closes its end or the deadline, if any, passes.
void forwardOutput(int fd, const LaunchRequest& request,
                   std::optional<std::chrono::steady_clock::time_point> deadline) {
    std::vector<char> buffer(kOutputPiece);
    while (!deadline || readableBefore(fd, *deadline)) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return;
        }
        request.onOutput(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
}

int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Waits without time limit; a signal arriving while we wait does not end the wait.
int waitForExit(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return exitCodeOf(status);
}

// Whether the child has ended, without waiting; its exit code in `exitCode` when it has.
bool hasEnded(pid_t pid, int& exitCode) {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
        exitCode = exitCodeOf(status);
        return true;
    }
    if (ended < 0 && errno != EINTR) {
        exitCode = -1;
        return true;
    }
    return false;
}

void killGroup(pid_t pid, int& exitCode) {
    kill(-pid, SIGKILL);
    exitCode = waitForExit(pid);
}

// Asks the child's process group to end, as a window manager's close would, and kills what
// is left of it after the grace.
void stopGroup(pid_t pid, int& exitCode) {
    kill(-pid, SIGTERM);
    const auto graceEnds = std::chrono::steady_clock::now() + kStopGrace;
    while (std::chrono::steady_clock::now() < graceEnds) {
        if (hasEnded(pid, exitCode)) {
            kill(-pid, SIGKILL);
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    killGroup(pid, exitCode);
}

enum class WaitEnd { Exited, TimedOut, Stopped };

// Processes of the group whose parent has ended come to us rather than to the system's first
// process, so we reap them and a zombie never keeps the group looking alive.
void adoptOrphans() {
#ifdef __linux__
    prctl(PR_SET_CHILD_SUBREAPER, 1);
#endif
}

// Whether any process of the group is left, once its ended members we adopted are reaped.
bool groupAlive(pid_t group) {
    while (waitpid(-group, nullptr, WNOHANG) > 0) {
    }
    return kill(-group, 0) == 0 || errno == EPERM;
}

// Asks what is left of the group to end and kills it after the grace.
void stopRestOfGroup(pid_t group) {
    kill(-group, SIGTERM);
    const auto graceEnds = std::chrono::steady_clock::now() + kStopGrace;
    while (std::chrono::steady_clock::now() < graceEnds) {
        if (!groupAlive(group)) {
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    kill(-group, SIGKILL);
    while (groupAlive(group) && std::chrono::steady_clock::now() < graceEnds + kStopGrace) {
        std::this_thread::sleep_for(kPollInterval);
    }
}

// The group's leader has ended; the processes it started in the group may run on.
WaitEnd waitForGroupEnd(pid_t group, std::optional<std::chrono::steady_clock::time_point> deadline,
                        const std::function<bool()>& stopWhen) {
    while (groupAlive(group)) {
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            kill(-group, SIGKILL);
            return WaitEnd::TimedOut;
        }
        if (stopWhen && stopWhen()) {
            stopRestOfGroup(group);
            return WaitEnd::Stopped;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return WaitEnd::Exited;
}

// Looks at the child until it ends, its deadline passes (it is killed at once) or `stopWhen`
// answers true.
WaitEnd waitWatching(pid_t pid, std::optional<std::chrono::steady_clock::time_point> deadline,
                     const std::function<bool()>& stopWhen, int& exitCode) {
    while (!hasEnded(pid, exitCode)) {
        if (deadline && std::chrono::steady_clock::now() >= *deadline) {
            killGroup(pid, exitCode);
            return WaitEnd::TimedOut;
        }
        if (stopWhen && stopWhen()) {
            stopGroup(pid, exitCode);
            return WaitEnd::Stopped;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return WaitEnd::Exited;
}

// The same error numbers also come from a redirection that failed, so the program file itself
// decides whether it is missing or cannot be run.
std::string reasonFor(int code, const std::string& program) {
    if (code == ENOENT || code == EACCES) {
        struct stat info {};
        if (::stat(program.c_str(), &info) != 0) {
            return std::string(kProgramNotFound);
        }
        if (!S_ISREG(info.st_mode) || ::access(program.c_str(), X_OK) != 0) {
            return std::string(kProgramNotExecutable);
        }
    }
    return std::strerror(code);
}

} // namespace

LaunchResult PosixProcessLauncher::runAndWait(const LaunchRequest& request) {
    // A POSIX process has no first-window setting to pass on; a windowed child picks its own.
    static_cast<void>(request.style);
    LaunchResult result;
    OutputPipe output(request);
    if (output.error() != 0) {
        result.error = std::strerror(output.error());
        return result;
    }
    if (request.waitForItsGroup) {
        adoptOrphans();
    }
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int code = spawn(request, output.childs(), pid);
    output.closeChilds();
    if (code != 0) {
        result.error = reasonFor(code, request.program);
        return result;
    }
    result.started = true;
    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (request.timeLimit) {
        deadline = start + *request.timeLimit;
    }
    if (output.ours() >= 0) {
        forwardOutput(output.ours(), request, deadline);
    }
    if (deadline || request.stopWhen || request.waitForItsGroup) {
        WaitEnd end = waitWatching(pid, deadline, request.stopWhen, result.exitCode);
        if (end == WaitEnd::Exited && request.waitForItsGroup) {
            end = waitForGroupEnd(pid, deadline, request.stopWhen);
        }
        result.timedOut = end == WaitEnd::TimedOut;
        result.stopped = end == WaitEnd::Stopped;
    } else {
        result.exitCode = waitForExit(pid);
    }
    result.runTime = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    return result;
}

} // namespace arv
