// The command line every program shares: --help, --version, an option it does not know, and
// what a program that waits for a person does when there is no display.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/version.h"
#include "tests/e2e/program_test.h"

namespace arv::test {
namespace {

// DISPLAY unset for the programs the test starts, and as it was again afterwards.
class NoDisplayVariable final {
public:
    NoDisplayVariable() {
        if (const char* display = std::getenv("DISPLAY")) {
            m_display = display;
        }
        ::unsetenv("DISPLAY");
    }
    ~NoDisplayVariable() {
        if (m_display) {
            ::setenv("DISPLAY", m_display->c_str(), 1);
        }
    }
    NoDisplayVariable(const NoDisplayVariable&) = delete;
    NoDisplayVariable& operator=(const NoDisplayVariable&) = delete;

private:
    std::optional<std::string> m_display;
};

class CommandLineTest : public ProgramTest {
protected:
    // The list generator runs from its place in an AppDir, as installed; the others from the
    // build.
    std::string program(const std::string& name) {
        return name == "Tabulon" ? installTabulon() : programPath(name);
    }
};

struct ProgramCase {
    const char* name;
    // What its usage text names beyond the shared options.
    std::vector<std::string> ownArguments;
    // Whether --appdir decides its AppDir; the list generator's is always above its folder.
    bool takesAppDir;
};

const ProgramCase kPrograms[] = {
    {"Arvello", {}, true},
    {"Tabulon", {"-s"}, false},
    {"default", {"/s", "/c", "/p WINDOW"}, true},
    {"Setup", {}, true},
};

// Without a display, and with an AppDir that must stay empty: the answers open no window and
// write no file.
TEST_F(CommandLineTest, HelpAndVersionAnswerOnStandardOutputAndAnUnknownOptionIsAnError) {
    setTimeLimit(std::chrono::seconds(20));
    const NoDisplayVariable noDisplay;
    makeFolder("given");
    for (const ProgramCase& each : kPrograms) {
        SCOPED_TRACE(each.name);
        const std::string binary = program(each.name);

        const CommandLineResult help =
            runCommandLine(binary, {"--appdir", path("given"), "--help"});
        EXPECT_EQ(help.exitStatus, 0) << help.errors;
        EXPECT_EQ(help.output.rfind(std::string(each.name) + ": ", 0), 0u) << help.output;
        std::vector<std::string> named = {"Usage: " + std::string(each.name),
                                          "--appdir DIR",
                                          "--script FILE",
                                          "--headless",
                                          "--help",
                                          "--version"};
        named.insert(named.end(), each.ownArguments.begin(), each.ownArguments.end());
        for (const std::string& text : named) {
            EXPECT_NE(help.output.find(text), std::string::npos) << text << " in\n" << help.output;
        }
        const std::string appDir = each.takesAppDir ? path("given") : root();
        EXPECT_NE(help.output.find("\nAppDir: " + appDir + "\n"), std::string::npos) << help.output;
        EXPECT_EQ(help.errors, "");

        const CommandLineResult version = runCommandLine(binary, {"--version"});
        EXPECT_EQ(version.exitStatus, 0) << version.errors;
        EXPECT_EQ(version.output, std::string(each.name) + " " ARV_VERSION "\n");

        const CommandLineResult bogus =
            runCommandLine(binary, {"--appdir", path("given"), "--bogus"});
        EXPECT_EQ(bogus.exitStatus, 2) << bogus.errors;
        EXPECT_EQ(bogus.output, "");
        EXPECT_NE(bogus.errors.find("--bogus"), std::string::npos) << bogus.errors;
        EXPECT_NE(bogus.errors.find("--help"), std::string::npos) << bogus.errors;
        EXPECT_EQ(bogus.errors.find('\n'), bogus.errors.size() - 1) << "one line: " << bogus.errors;
    }
    EXPECT_TRUE(std::filesystem::is_empty(path("given")));
}

// A window nobody can see would wait for ever; the program says why it cannot run and ends.
TEST_F(CommandLineTest, WithoutADisplayAProgramThatWaitsForAPersonSaysSoAndEnds) {
    setTimeLimit(std::chrono::seconds(20));
    const NoDisplayVariable noDisplay;
    const struct {
        const char* name;
        std::vector<std::string> arguments;
    } cases[] = {
        {"Arvello", {}}, {"Setup", {}}, {"Tabulon", {}}, {"default", {"/s"}}, {"default", {"/c"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.name) + (each.arguments.empty() ? "" : " ") +
                     (each.arguments.empty() ? "" : each.arguments.front()));
        std::vector<std::string> arguments = {"--appdir", root()};
        arguments.insert(arguments.end(), each.arguments.begin(), each.arguments.end());
        const CommandLineResult result = runCommandLine(program(each.name), arguments);
        EXPECT_EQ(result.exitStatus, 1) << result.output << result.errors;
        EXPECT_EQ(result.errors,
                  std::string(each.name) +
                      ": needs a display, and none can be opened (DISPLAY is not set); to run "
                      "without one, give --headless and a --script FILE\n");
    }
}

} // namespace
} // namespace arv::test
