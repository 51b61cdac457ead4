// The list generator run unattended against the installed MAME: the master list it writes
// holds the real machines, sorted, in lines the front end can read.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_compare.h"
#include "tests/e2e/program_test.h"

namespace arv::test {
namespace {

constexpr const char* kMame = "/usr/games/mame";
constexpr std::size_t kFieldCount = 14;

// A master-list line split as the front end reads it: LF, CR, TAB and double quotes removed,
// then split at "|".
std::vector<std::string> fieldsOf(const std::string& line) {
    std::string clean;
    for (const char c : line) {
        if (c != '\n' && c != '\r' && c != '\t' && c != '"') {
            clean += c;
        }
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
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
    std::string key;
    for (std::size_t index = 1; index <= 12; ++index) {
        key += "|" + fields[index];
    }
    return key + "|^" + fields[0];
}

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
    if (!std::filesystem::exists(kMame)) {
        GTEST_SKIP() << "needs MAME at " << kMame;
    }
    writeFile("cfgs/MAME.cfg", kInstalledMameConfig);
    const std::string program = installTabulon();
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
    ASSERT_GT(lines.size(), 1000u);
    std::string previousKey;
    int found = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), kFieldCount) << line;
        ASSERT_FALSE(fields[0].empty()) << line;
        EXPECT_EQ(fields[5], "MAME") << line;
        const std::string key = sortKey(fields);
        ASSERT_FALSE(lessIgnoreCase(key, previousKey)) << previousKey << "\nbefore\n" << key;
        previousKey = key;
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

} // namespace
} // namespace arv::test
