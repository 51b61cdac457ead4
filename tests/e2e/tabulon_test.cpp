// The list generator run unattended against the installed MAME: the master list it writes
// holds the real machines, sorted, in lines the front end can read. Without a MAME it makes
// the list from its other list files; with a MAME that fails it keeps the old one.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_compare.h"
#include "tests/e2e/program_test.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

// A master-list line has thirteen bars, so it has fourteen fields. In listRow's
// "…|raster|joy4way||" the last field is empty.
constexpr std::size_t kFieldCount = 14;

// A master-list line split as the front end reads it: LF, CR, TAB and double quotes removed,
// then split at "|".
std::vector<std::string> fieldsOf(const std::string& line) {
    // The line is cleaned first and split afterwards, so quotes or tabs between bars do not make
    // fields of their own.
    std::string clean;
    for (const char c : line) {
        if (c != '\n' && c != '\r' && c != '\t' && c != '"') {
            clean += c;
        }
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        // When no bar is left, substr with a count of npos - start takes the rest. A trailing bar
        // therefore yields a final empty field, and a line with no bar yields one field.
        const auto bar = clean.find('|', start);
        fields.push_back(clean.substr(start, bar - start));
        if (bar == std::string::npos) {
            return fields;
        }
        start = bar + 1;
    }
}

// The text the master list is ordered by: "|" + fields 1 to 12 + "|^" + the set name.
std::string sortKey(const std::vector<std::string>& fields) {
    // Needs at least thirteen fields; the caller asserts fourteen before calling. Field 13 is not
    // in the key. For listRow("pacman", "Pac-Man") the key ends "…|raster|joy4way||^pacman".
    std::string key;
    for (std::size_t index = 1; index <= 12; ++index) {
        key += "|" + fields[index];
    }
    return key + "|^" + fields[0];
}

// Splits only at CRLF, so a lone LF stays inside its line. A last line without CRLF is kept, a
// trailing CRLF adds no empty line, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

using TabulonTest = ProgramTest;

TEST_F(TabulonTest, UnattendedRunListsTheInstalledMamesMachines) {
    if (!std::filesystem::exists(kInstalledMame)) {
        GTEST_SKIP() << "needs MAME at " << kInstalledMame;
    }
    writeFile("cfgs/MAME.cfg", kInstalledMameConfig);
    // MAME alone takes over a minute for its listing on a loaded machine.
    setTimeLimit(std::chrono::minutes(10));
    const std::string program = installTabulon();
    // The first dump shows the list form one wait in, before the listing ends; the long wait lets
    // the generator finish and exit on its own.
    const std::string script = "wait 1\ndump " + path("start.json") + "\nwait 100\n";
    const ProgramResult result = runProgram(program, script, Backend::Headless, {"-s"});
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 0) << result.output;

    const Json start = readDump("start.json");
    const Json& listtest = form(start, "listtest");
    EXPECT_EQ(listtest["backColour"].number(), 0);
    EXPECT_EQ(control(listtest, "lStatus")["foreColour"].number(), 0xFFFFFF);
    EXPECT_FALSE(control(listtest, "Command1")["visible"].flag);
    EXPECT_TRUE(start["state"]["autoMode"].flag);

    const std::vector<std::string> lines = linesOf(readFile("masterlist.lst"));
    // A real MAME lists many thousands of machines. Fewer than 1000 lines means the listing was
    // cut short.
    ASSERT_GT(lines.size(), 1000u);
    std::string previousKey;
    int found = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), kFieldCount) << line;
        ASSERT_FALSE(fields[0].empty()) << line;
        EXPECT_EQ(fields[5], "MAME") << line;
        const std::string key = sortKey(fields);
        // Each key must not sort case-insensitively before the previous one. The first line is
        // compared with the empty string.
        ASSERT_FALSE(lessIgnoreCase(key, previousKey)) << previousKey << "\nbefore\n" << key;
        previousKey = key;
        // `found` counts matches, so a duplicate row for either set makes it three and fails the
        // final check.
        if (fields[0] == "pong") {
            EXPECT_EQ(fields[1], "Pong (Rev E) [TTL]");
            EXPECT_EQ(fields[2], "1972");
            EXPECT_EQ(fields[3], "Atari");
            ++found;
        }
        if (fields[0] == "breakout") {
            EXPECT_EQ(fields[1], "Breakout [TTL]");
            EXPECT_EQ(fields[2], "1976");
            EXPECT_EQ(fields[12], "pong.cpp");
            ++found;
        }
    }
    EXPECT_EQ(found, 2);
    EXPECT_TRUE(exists("list generator/catvers/catver.ini"));
}

TEST_F(TabulonTest, UnattendedRunWithoutAWorkingMameTellsItByItsExitStatus) {
    struct Case {
        const char* name;
        std::string mameConfig; // empty: no cfgs/MAME.cfg
        int exitStatus;
        std::string list;
        std::string said; // on standard error
    };
    const std::string oldList = "old|Old|????||old|MAME||||na|na|na||\r\n";
    const std::string failingMame =
        "path=" + path("mame") + "\r\nexe=\"" + testChildProgram() + "\" --exit 4\r\n";
    // With no configuration, the exit status is 3 and the list is built from extra.dat (xgame) and
    // VPLAUNCHER.DAT (Attack). When the emulator exits with 4, the status is 1 and the old list is
    // kept.
    const Case cases[] = {
        {"no MAME configured", "", 3,
         "xgame|Armour|????||xgame|X||||na|na|na||\r\n"
         "Attack|Attack|1980|Bally|Attack|VisualPinball|Pinball \\ Simulation|????||"
         "na|na|na|na|\r\n",
         "list made without MAME: MAME is not configured"},
        {"MAME fails", failingMame, 1, oldList, "MAME -listxml ended with status 4"},
    };
    makeFolder("mame");
    const std::string program = installTabulon();
    writeFile("list generator/dats/extra.dat",
              "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
              "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");
    writeFile("list generator/dats/VPLAUNCHER.DAT", "Attack\\\\x\\x\\1980\\Bally\\Historic\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no MAME.cfg; remove does not throw when the file is already
        // absent.
        std::filesystem::remove(path("cfgs/MAME.cfg"));
        if (!c.mameConfig.empty()) {
            writeFile("cfgs/MAME.cfg", c.mameConfig);
        }
        // The old list is rewritten before each run, so the list check reflects this case alone
        // and not what the previous case left.
        writeFile("masterlist.lst", oldList);
        const ProgramResult result = runProgram(program, "wait 100\n", Backend::Headless, {"-s"});
        ASSERT_TRUE(result.started);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        EXPECT_EQ(readFile("masterlist.lst"), c.list);
    }
}

// List files are downloaded: one may not write outside the generator folder nor give rows
// that the front end starts as programs or that end its scan of the list.
TEST_F(TabulonTest, HostileListFilesAreSkippedAndSaidWhy) {
    // No MAME.cfg is written here, so the run ends with status 3 as in the no-MAME case above.
    const std::string program = installTabulon();
    writeFile("list generator/dats/custom.dat", "clrmamepro (\r\n\tname Custom\r\n)\r\n\r\n"
                                                "game (\r\n\tname /bin/sh -c x\r\n)\r\n");
    writeFile("list generator/dats/evil.dat",
              "clrmamepro (\r\n\tname \"../../outside/TRAVERSED\"\r\n)\r\n\r\n"
              "game (\r\n\tname evil\r\n)\r\n");
    // "|x" and "-autoboot_script" are the two games left out. The "|" inside xgame's description
    // becomes "/" in the list instead.
    writeFile("list generator/dats/names.dat",
              "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
              "game (\r\n\tname |x\r\n\tdescription A\r\n)\r\n\r\n"
              "game (\r\n\tname -autoboot_script\r\n\tdescription B\r\n)\r\n\r\n"
              "game (\r\n\tname xgame\r\n\tdescription Armour|Plated\r\n)\r\n");
    const std::string script = "wait 100\ndump " + path("end.json") + "\n";
    const ProgramResult result = runProgram(program, script, Backend::Headless, {"-s"});
    ASSERT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 3) << result.output;

    const std::vector<std::string> said = {
        "Tabulon: Skipped custom.dat: the emulator \"Custom\" is for custom.lst alone",
        "Tabulon: Skipped evil.dat: the emulator \"../../outside/TRAVERSED\" cannot be a file "
        "name",
        "Tabulon: Games left out for a set name holding \"|\" or \"^\" or beginning with \"-\": "
        "2"};
    for (const std::string& line : said) {
        EXPECT_NE(result.output.find(line), std::string::npos) << result.output;
    }
    EXPECT_EQ(readFile("masterlist.lst"), "xgame|Armour/Plated|????||xgame|X||||na|na|na||\r\n");
    // The "../../outside" name must not have made a folder above the generator's.
    EXPECT_FALSE(exists("outside"));
    EXPECT_FALSE(exists("list generator/catvers/Customcatver.ini"));
}

} // namespace
} // namespace arv::test
