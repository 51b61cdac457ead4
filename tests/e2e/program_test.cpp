// Runs a built program on a temporary AppDir with a script and reads back its scene dumps.
#include "tests/e2e/program_test.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/posix/posix_process_launcher.h"
#include "tests/support/build_paths.h"

namespace arv::test {

namespace {

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The copy's file name: the running test's suite and name, then the dump's path, with every
// "/" (parameterised names have them too) turned into "-".
std::string dumpCopyName(std::string_view relative) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string(test->test_suite_name()) + "." + test->name() + "--" + std::string(relative);
    replaceAll(name, "/", "-");
    return name;
}

// Keeps a copy of a dump for comparing whole runs; the AppDir is a fresh temporary folder
// each time, so its path is replaced by a fixed word.
void keepDumpCopy(std::string_view relative, std::string text, std::string_view appDir) {
    // With the variable unset or empty, no copy is kept.
    const char* folder = std::getenv("ARV_E2E_DUMP_DIR");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    // The AppDir is replaced without its final character, so the paths in the dump read "<appdir>"
    // followed by the rest.
    replaceAll(text, appDir.substr(0, appDir.size() - 1), "<appdir>");
    std::filesystem::create_directories(folder);
    // trunc makes a rerun of the same test replace its earlier copy.
    std::ofstream out(std::filesystem::path(folder) / dumpCopyName(relative),
                      std::ios::binary | std::ios::trunc);
    out << text;
    // Only an EXPECT, so a failed copy does not stop the test.
    EXPECT_TRUE(out.good()) << "cannot keep a copy of " << relative << " in " << folder;
}

// The entry of a list of forms or controls with that name, or a null value.
const Json& named(const Json& list, std::string_view name) {
    // A static null value is returned, so callers can keep indexing it when there is no entry;
    // with duplicate names, the first one wins.
    static const Json kMissing;
    for (const Json& candidate : list.items) {
        if (candidate["name"].text == name) {
            return candidate;
        }
    }
    return kMissing;
}

} // namespace

std::chrono::milliseconds ProgramTest::defaultTimeLimit() {
    // The limit is in seconds, set by a compile-time macro.
    return std::chrono::seconds(ARV_E2E_TIME_LIMIT_SECONDS);
}

std::string ProgramTest::programPath(std::string_view name) {
    return buildProgram(name);
}

// Checks the condition before the first wait, so it is tested at least once even with a zero
// limit. After that it polls every 50 ms, so it can return up to about 50 ms past the limit.
bool within(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool ProgramTest::displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as no display.
    return display != nullptr && *display != '\0';
}

ProgramResult ProgramTest::runProgram(const std::string& program, std::string_view script,
                                      Backend backend, const std::vector<std::string>& arguments) {
    // The script is written into the AppDir, and each run overwrites the previous one.
    writeFile("script.txt", script);
    LaunchRequest request;
    request.program = program;
    // The first argument is the program's own path; any extra arguments come after --headless.
    request.arguments = {program, "--appdir", root(), "--script", path("script.txt")};
    if (backend == Backend::Headless) {
        request.arguments.emplace_back("--headless");
    }
    request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
    request.outputFile = path("output.txt");
    // Error output is merged into output.txt, so result.output holds both.
    request.errors = ErrorOutput::WithOutput;
    request.timeLimit = m_timeLimit;
    PosixProcessLauncher launcher;
    const LaunchResult launched = launcher.runAndWait(request);
    const ProgramResult result{launched.started, launched.exitCode, readFile("output.txt"),
                               launched.timedOut};
    // A timeout is added as a failure, but the result is still returned, so the caller's own
    // checks run too.
    if (result.timedOut) {
        ADD_FAILURE() << program << " still ran after " << m_timeLimit.count()
                      << " ms and was killed; its script " << path("script.txt") << ":\n"
                      << script << "its output:\n"
                      << result.output;
    }
    return result;
}

ProgramResult ProgramTest::runInPerson(
    const std::string& program,
    const std::function<void(const std::function<bool()>& running)>& meanwhile) {
    // There is no script and there are no extra arguments, so only real input through the X server
    // drives the program.
    return runAlongside(program, {}, std::nullopt, meanwhile);
}

ProgramResult ProgramTest::runAlongside(
    const std::string& program, const std::vector<std::string>& arguments,
    std::optional<std::string_view> script,
    const std::function<void(const std::function<bool()>& running)>& meanwhile) {
    LaunchRequest request;
    request.program = program;
    request.arguments = {program, "--appdir", root()};
    if (script) {
        writeFile("script.txt", *script);
        request.arguments.insert(request.arguments.end(), {"--script", path("script.txt")});
    }
    request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
    request.outputFile = path("output.txt");
    request.errors = ErrorOutput::WithOutput;
    request.timeLimit = m_timeLimit;
    // Shared between the waiter thread and the running() predicate that meanwhile receives.
    std::atomic<bool> ended = false;
    LaunchResult launched;
    // runAndWait blocks, so it runs on its own thread while meanwhile drives the screen from the
    // test thread. If an ASSERT inside meanwhile returns early, join still waits until the program
    // exits or m_timeLimit ends it.
    std::thread waiter([&] {
        PosixProcessLauncher launcher;
        launched = launcher.runAndWait(request);
        ended = true;
    });
    meanwhile([&ended] { return !ended; });
    waiter.join();
    // launched is read only after join, when the waiter has finished writing it.
    const ProgramResult result{launched.started, launched.exitCode, readFile("output.txt"),
                               launched.timedOut};
    if (result.timedOut) {
        ADD_FAILURE() << program << " still ran after " << m_timeLimit.count()
                      << " ms and was killed; its output:\n"
                      << result.output;
    }
    return result;
}

CommandLineResult ProgramTest::runCommandLine(const std::string& program,
                                              const std::vector<std::string>& arguments) {
    LaunchRequest request;
    request.program = program;
    request.arguments = {program};
    request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
    request.outputFile = path("output.txt");
    // Unlike runProgram, error output goes to its own file, so output and errors are reported
    // apart.
    request.errorFile = path("errors.txt");
    request.timeLimit = m_timeLimit;
    const LaunchResult launched = PosixProcessLauncher().runAndWait(request);
    const CommandLineResult result{launched.started, launched.exitCode, readFile("output.txt"),
                                   readFile("errors.txt")};
    if (launched.timedOut) {
        ADD_FAILURE() << program << " still ran after " << m_timeLimit.count()
                      << " ms and was killed; its output:\n"
                      << result.output << result.errors;
    }
    return result;
}

std::vector<RunningProcess> runningProcesses() {
    std::vector<RunningProcess> processes;
    // Each all-digit entry in /proc is a process; the others, such as self, are skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // cmdline holds the arguments separated by NUL bytes. A process that ends before this read
        // leaves its arguments empty.
        std::ifstream file(entry.path() / "cmdline", std::ios::binary);
        RunningProcess process{std::stoi(name), {}};
        for (std::string argument; std::getline(file, argument, '\0');) {
            process.arguments.push_back(argument);
        }
        processes.push_back(std::move(process));
    }
    return processes;
}

std::vector<int> ProgramTest::processesOf(const std::string& program) const {
    std::vector<int> found;
    for (const RunningProcess& process : runningProcesses()) {
        const auto& arguments = process.arguments;
        // Only processes with an argument under this test's AppDir count, such as the --appdir
        // value, so runs from other tests are not found.
        const bool here = std::any_of(arguments.begin(), arguments.end(),
                                      [&](const std::string& a) { return a.starts_with(root()); });
        if (!arguments.empty() && arguments.front() == program && here) {
            found.push_back(process.pid);
        }
    }
    return found;
}

std::string ProgramTest::installTabulon() const {
    makeFolder("list generator");
    const std::string installed = path("list generator/Tabulon");
    // copy_file with default options fails if the destination already exists, so this can be
    // called only once per test.
    std::filesystem::copy_file(programPath("Tabulon"), installed);
    return installed;
}

void ProgramTest::writeAppDir(const TestAppDir& appDir) const {
    // Created even when the skin and scheme files are not among the files written.
    makeFolder("themes/Arvello");
    for (const auto& [relative, contents] : appDir.files()) {
        writeFile(relative, contents);
    }
}

Json ProgramTest::readDump(std::string_view relative) const {
    Json dump;
    const std::string text = readFile(relative);
    // If parsing fails, the EXPECT records it and the default Json is returned.
    EXPECT_TRUE(parseJson(text, dump)) << "unreadable dump " << relative << ": " << text;
    // The copy is kept even when the dump could not be parsed.
    keepDumpCopy(relative, text, root());
    return dump;
}

const Json& ProgramTest::form(const Json& dump, std::string_view name) {
    return named(dump["forms"], name);
}

const Json& ProgramTest::control(const Json& form, std::string_view name) {
    return named(form["controls"], name);
}

std::vector<std::string> ProgramTest::itemsOf(const Json& listBox) {
    std::vector<std::string> items;
    for (const Json& item : listBox["items"].items) {
        items.push_back(item.text);
    }
    return items;
}

} // namespace arv::test
