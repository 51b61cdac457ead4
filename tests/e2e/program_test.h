// Runs a built program on a temporary AppDir with a script and reads back its scene dumps.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/test_appdir.h"
#include "tests/support/json_reader.h"
#include "tests/support/temp_folder.h"

namespace arv::test {

enum class Backend { Headless, Sdl };

// Dumps give geometry in twips; a screen pixel is 15 of them.
inline constexpr double kTwipsPerPixel = 15;

struct ProgramResult {
    bool started = false;
    int exitStatus = -1;
    std::string output;    // standard output and error together
    bool timedOut = false; // killed by the watchdog, which also failed the test
};

struct CommandLineResult {
    bool started = false;
    int exitStatus = -1;
    std::string output; // standard output
    std::string errors; // standard error
};

// Polls `condition` every 50 ms for at most `limit`: for what a program shows on the real clock.
bool within(std::chrono::milliseconds limit, const std::function<bool()>& condition);

// A process running now, with its command line.
struct RunningProcess {
    int pid = 0;
    std::vector<std::string> arguments;
};
std::vector<RunningProcess> runningProcesses();

class ProgramTest : public TempFolderTest {
protected:
    // The built program of that name.
    static std::string programPath(std::string_view name);
    // Whether an X display is there for the SDL backend (the test command runs under Xvfb).
    static bool displayAvailable();

    // Writes `script` to the AppDir as script.txt and runs `program` with --appdir, --script
    // and, for the headless backend, --headless, followed by `arguments`. A program still
    // running after the time limit is killed and the test fails, naming program and script.
    ProgramResult runProgram(const std::string& program, std::string_view script, Backend backend,
                             const std::vector<std::string>& arguments = {});
    // Runs `program` with --appdir on the real clock and the real backend, without a script,
    // while `meanwhile` acts as the person at the screen; `meanwhile` may ask whether the
    // program still runs. The watchdog's limit applies as for runProgram.
    ProgramResult
    runInPerson(const std::string& program,
                const std::function<void(const std::function<bool()>& running)>& meanwhile);
    // Runs `program` with --appdir, --script when `script` is given, and `arguments`, on the
    // real backend, while `meanwhile` acts as the person at the screen, as runInPerson does:
    // for a program whose script is held up by a child program that the test must see to.
    ProgramResult
    runAlongside(const std::string& program, const std::vector<std::string>& arguments,
                 std::optional<std::string_view> script,
                 const std::function<void(const std::function<bool()>& running)>& meanwhile);
    // Runs `program` with exactly `arguments`: no AppDir, no script. Its standard output and
    // error are kept apart; the watchdog's limit applies as for runProgram.
    CommandLineResult runCommandLine(const std::string& program,
                                     const std::vector<std::string>& arguments);
    // The process ids of `program` running with an argument in this test's AppDir (--appdir's
    // value, a file there), found by command line.
    std::vector<int> processesOf(const std::string& program) const;
    // The watchdog's limit for each runProgram of this test; a minute unless changed (more in
    // a sanitizer build).
    void setTimeLimit(std::chrono::milliseconds limit) { m_timeLimit = limit; }
    // Copies the built list generator into the AppDir's generator folder, which it always
    // takes for its own; returns the copy's path.
    std::string installTabulon() const;
    // Writes the AppDir's files and the skin folder, which the front end needs even empty.
    void writeAppDir(const TestAppDir& appDir) const;
    // Reads a dump the script wrote, relative to the AppDir; fails the test when unreadable.
    // With ARV_E2E_DUMP_DIR set, a copy is also kept there as "Suite.Test--dumps-name.json",
    // the AppDir's path replaced by "<appdir>", so two runs compare with diff -r.
    Json readDump(std::string_view relative) const;
    // The form of that name in a dump (a null value when it is not there).
    static const Json& form(const Json& dump, std::string_view name);
    static const Json& control(const Json& form, std::string_view name);
    // The items of a list box in a dump.
    static std::vector<std::string> itemsOf(const Json& listBox);

private:
    static std::chrono::milliseconds defaultTimeLimit();

    std::chrono::milliseconds m_timeLimit = defaultTimeLimit();
};

} // namespace arv::test
