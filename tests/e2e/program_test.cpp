// Runs a built program on a temporary AppDir with a script and reads back its scene dumps.
#include "tests/e2e/program_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/posix/posix_process_launcher.h"

namespace arv::test {

namespace {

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
    const char* folder = std::getenv("ARV_E2E_DUMP_DIR");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    replaceAll(text, appDir.substr(0, appDir.size() - 1), "<appdir>");
    std::filesystem::create_directories(folder);
    std::ofstream out(std::filesystem::path(folder) / dumpCopyName(relative),
                      std::ios::binary | std::ios::trunc);
    out << text;
    EXPECT_TRUE(out.good()) << "cannot keep a copy of " << relative << " in " << folder;
}

} // namespace

std::string ProgramTest::programPath(std::string_view name) {
    return std::string(ARV_BIN_DIR) + "/" + std::string(name);
}

bool ProgramTest::displayAvailable() {
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}

ProgramResult ProgramTest::runProgram(const std::string& program, std::string_view script,
                                      Backend backend, const std::vector<std::string>& arguments) {
    writeFile("script.txt", script);
    LaunchRequest request;
    request.program = program;
    request.arguments = {program, "--appdir", root(), "--script", path("script.txt")};
    if (backend == Backend::Headless) {
        request.arguments.emplace_back("--headless");
    }
    request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
    request.outputFile = path("output.txt");
    request.errors = ErrorOutput::WithOutput;
    request.timeLimit = m_timeLimit;
    PosixProcessLauncher launcher;
    const LaunchResult launched = launcher.runAndWait(request);
    const ProgramResult result{launched.started, launched.exitCode, readFile("output.txt"),
                               launched.timedOut};
    if (result.timedOut) {
        ADD_FAILURE() << program << " still ran after " << m_timeLimit.count()
                      << " ms and was killed; its script " << path("script.txt") << ":\n"
                      << script << "its output:\n"
                      << result.output;
    }
    return result;
}

void ProgramTest::writeSkinAndOneDirectory(std::string_view skinIni) const {
    writeFile("themes/Arvello/skin.ini", skinIni);
    writeFile("themes/Arvello/scheme.cfg", "\"DejaVu Sans\",14,0,16777215,65535,200,0\r\n");
    writeFile("dirs.ini", "[Dirs]\r\nroms=" + path("roms") +
                              "\r\nPrimary Artwork Dir=" + path("art/") +
                              "\r\nAdditional AW Dirs=\r\n[STARTVD]\r\n"
                              "[PATH]\r\nlogo=all.png\r\nname=All Games\r\nclones=1\r\n"
                              "entries:5=MAME\r\nfilters:\r\n[/STARTVD]\r\n");
}

Json ProgramTest::readDump(std::string_view relative) const {
    Json dump;
    const std::string text = readFile(relative);
    EXPECT_TRUE(parseJson(text, dump)) << "unreadable dump " << relative << ": " << text;
    keepDumpCopy(relative, text, root());
    return dump;
}

const Json& ProgramTest::form(const Json& dump, std::string_view name) {
    static const Json kMissing;
    for (const Json& candidate : dump["forms"].items) {
        if (candidate["name"].text == name) {
            return candidate;
        }
    }
    return kMissing;
}

const Json& ProgramTest::control(const Json& form, std::string_view name) {
    static const Json kMissing;
    for (const Json& candidate : form["controls"].items) {
        if (candidate["name"].text == name) {
            return candidate;
        }
    }
    return kMissing;
}

} // namespace arv::test
