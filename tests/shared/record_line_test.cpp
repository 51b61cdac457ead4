// Tests of the "|" list-file line and of the line splitting every text reader uses.
#include "shared/record_line.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/text_lines.h"

namespace arv {
namespace {

// Tests for the "|" list-file record line and for the shared line splitter. makeRecord fills
// GameRecord fields by position through field(index). kGenerated is a full fourteen-field record
// whose ninth and last fields are empty. The record tests check that parsing strips quotes, tabs
// and line-end characters and keeps at most fourteen pieces, and that formatting then parsing
// gives the record back. The last test checks that splitTextLines and readTextLine break text the
// same way.
GameRecord makeRecord(const std::vector<std::string>& fields) {
    GameRecord record;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        record.field(index) = fields[index];
    }
    return record;
}

const GameRecord kGenerated =
    makeRecord({"pacman", "Pac-Man", "1980", "Namco", "pacman", "MAME", "Maze", "0.30", "", "good",
                "raster horizontal", "joy4way", "pacman.c", ""});

// isParent is true when the fifth field equals the first, as for pacman and tux, and also for the
// blank record, whose fields are all empty. mspacman names pacman and the a-to-p line names e, so
// both are false.
TEST(RecordLineTest, ParsesLinesIntoCleanFields) {
    struct Case {
        const char* name;
        std::string line;
        GameRecord expected;
        bool parent;
    };
    const Case cases[] = {
        {"windows line end kept by an LF reader",
         "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster horizontal|joy4way|"
         "pacman.c|\r\n",
         kGenerated, true},
        {"quotes and tabs removed", "\"mspacman\"|Ms.\tPac-Man \"Plus\"|1981|Midway|pacman|MAME\r",
         makeRecord({"mspacman", "Ms.Pac-Man Plus", "1981", "Midway", "pacman", "MAME"}), false},
        {"six-field custom program record",
         "/opt/games/tux|Tux Racer|2000|Sunspire|/opt/games/tux|Custom",
         makeRecord(
             {"/opt/games/tux", "Tux Racer", "2000", "Sunspire", "/opt/games/tux", "Custom"}),
         true},
        {"pieces beyond the fourteenth dropped", "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p",
         makeRecord({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"}), false},
        {"blank line gives an empty romName", "\r\n", GameRecord{}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameRecord record = parseRecordLine(c.line);
        EXPECT_EQ(record, c.expected);
        EXPECT_EQ(record.isParent(), c.parent);
    }
}

// Double quotes, tabs, CR and LF are removed. The | separator, spaces and single quotes stay.
TEST(RecordLineTest, CleanRemovesOnlyForbiddenCharacters) {
    EXPECT_EQ(cleanRecordLine("a\"b\tc\rd\ne|f 'g'"), "abcde|f 'g'");
}

// Every field is joined by |, empty ones included, and the line ends in CR LF. So the empty
// fourteenth field leaves a trailing | before the line end.
TEST(RecordLineTest, FormatsGeneratedLineWithEmptyIndexAndSpare) {
    EXPECT_EQ(formatRecordLine(kGenerated),
              "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster horizontal|joy4way|"
              "pacman.c|\r\n");
}

// The records cover a full generated line, a six-field custom line and the fourteen-field maximum.
TEST(RecordLineTest, FormatThenParseGivesTheSameRecord) {
    const GameRecord records[] = {
        kGenerated,
        makeRecord({"/opt/games/tux", "Tux Racer", "2000", "Sunspire", "/opt/games/tux", "Custom"}),
        makeRecord({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"}),
    };
    for (const GameRecord& record : records) {
        SCOPED_TRACE(record.romName);
        EXPECT_EQ(parseRecordLine(formatRecordLine(record)), record);
    }
}

// Both readers drop a final LF or CR LF and add no line after a final line end. A CR not followed
// by LF stays part of its line.
TEST(TextLinesTest, SplitsAndReadsLinesTheSameWay) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"mixed line ends", "a\r\nb\nc", {"a", "b", "c"}},
        {"empty text", "", {}},
        {"final line end adds no line", "a\r\n", {"a"}},
        {"blank lines", "\r\n\n", {"", ""}},
        {"lone CR kept", "a\rb\n", {"a\rb"}},
        {"CR without LF at the end kept", "x\r", {"x\r"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto views = splitTextLines(c.text);
        EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.lines);

        std::istringstream in(c.text);
        std::vector<std::string> read;
        // readTextLine returns false at the end of input, which ends the loop.
        for (std::string line; readTextLine(in, line);) {
            read.push_back(line);
        }
        EXPECT_EQ(read, c.lines);
    }
}

} // namespace
} // namespace arv
