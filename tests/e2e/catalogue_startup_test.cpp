// The front end started on cached directory lists: the hidden row list, the path label and
// the position saved by the last run, read back from the scene dump.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"

namespace arv::test {
namespace {

// Every test starts on two cached directories: directory 0 lists Donkey Kong and Pac-Man, and
// directory 1 lists Mappy, Pac-Man and Lady Bug. Rows count from zero, so directory 1's valid rows
// are 0 to 2.
class CatalogueStartupTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.directories = {kAllGames, kMazeGames},
                     .lists = {listRow("dkong", "Donkey Kong") + listRow("pacman", "Pac-Man"),
                               listRow("mappy", "Mappy") + listRow("pacman", "Pac-Man") +
                                   listRow("ladybug", "Lady Bug")}});
    }

    // Starts on a settings file that saved this position and dumps the first browser frame.
    Json startAt(int savedDirectory, int savedRow) {
        // The settings file carries the saved position under [BookKeeping]: tempdr is the
        // directory and tempLi the row. Lines end in CRLF, as the program's own ini files do.
        writeFile("arvello.ini", "[BookKeeping]\r\ntempdr=" + std::to_string(savedDirectory) +
                                     "\r\ntempLi=" + std::to_string(savedRow) + "\r\n");
        const ProgramResult result =
            runProgram(programPath("Arvello"), "wait 200\ndump " + path("dump.json") + "\n",
                       Backend::Headless);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        return readDump("dump.json");
    }
};

TEST_F(CatalogueStartupTest, SavedDirectoryAndRowAreRestored) {
    // Directory 1, row 2 is Lady Bug, the last row of the Maze Games list; lastDirectory follows
    // the restored directory as well.
    const Json dump = startAt(1, 2);
    const Json& main = form(dump, "Main");
    EXPECT_EQ(itemsOf(control(main, "List1")),
              (std::vector<std::string>{"Mappy", "Pac-Man", "Lady Bug"}));
    EXPECT_EQ(control(main, "List1")["listIndex"].number(), 2);
    EXPECT_EQ(control(main, "lblPath")["text"].text, "Maze Games");
    EXPECT_EQ(dump["state"]["currentDirectory"].number(), 1);
    EXPECT_EQ(dump["state"]["currentRow"].number(), 2);
    EXPECT_EQ(dump["state"]["lastDirectory"].number(), 1);
}

TEST_F(CatalogueStartupTest, SavedRowBeyondItsListLeavesTheFirstDirectoryAtItsTop) {
    // Row 3 is one past Lady Bug in a three-row list. The saved pair is then dropped as a whole:
    // the program falls back to directory 0, row 0, and does not keep directory 1.
    const Json dump = startAt(1, 3);
    const Json& main = form(dump, "Main");
    EXPECT_EQ(itemsOf(control(main, "List1")),
              (std::vector<std::string>{"Donkey Kong", "Pac-Man"}));
    EXPECT_EQ(control(main, "lblPath")["text"].text, "All Games");
    EXPECT_EQ(dump["state"]["currentDirectory"].number(), 0);
    EXPECT_EQ(dump["state"]["currentRow"].number(), 0);
}

TEST_F(CatalogueStartupTest, MissingDirsFileWithCachedListsEndsTheProgram) {
    // With dirs.ini gone but the lists still cached, the program ends with status 1 and its
    // message before the scripted dump can run. It still writes arvello.ini with its [BookKeeping]
    // section.
    std::remove(path("dirs.ini").c_str());
    const ProgramResult result = runProgram(
        programPath("Arvello"), "wait 200\ndump " + path("dump.json") + "\n", Backend::Headless);
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    EXPECT_NE(result.output.find("Dirs.ini Not Found Please Replace and try again"),
              std::string::npos)
        << result.output;
    EXPECT_FALSE(exists("dump.json")) << "the exit sequence ends the program first";
    EXPECT_NE(readFile("arvello.ini").find("[BookKeeping]"), std::string::npos);
}

} // namespace
} // namespace arv::test
