// The game information files: the item reader's search and entry text, and the offset index
// giving the same answers.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "frontend/info/dat_index.h"
#include "frontend/info/dat_items.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

constexpr const char* kHistory = "# history of our own games\r\n"
                                 "# second comment line\r\n"
                                 "$info=puckman,pacman,\r\n"
                                 "$bio\r\n"
                                 "\r\n"
                                 "  A yellow circle eats dots.  \r\n"
                                 "# a comment inside\r\n"
                                 "$story\r\n"
                                 "Ghosts chase it, \"Blinky\" first.\r\n"
                                 "$end\r\n"
                                 "$info=galaxian,\r\n"
                                 "$bio\r\n"
                                 "Aliens dive in formation.\r\n";

std::string pageFor(std::string_view text, std::string_view setName) {
    const auto start = findEntry(text, setName);
    if (!start) {
        return "<none>";
    }
    std::istringstream in{std::string(text)};
    in.seekg(static_cast<std::streamoff>(*start));
    return entryTextFrom(in);
}

TEST(DatItemsTest, EntriesAreFoundByTheFirstNameAfterTheMarker) {
    struct Case {
        const char* setName;
        std::string page;
    };
    const Case cases[] = {
        {"puckman", "\r\npacman,\r\n\r\nA yellow circle eats dots.\r\nGhosts chase it, "
                    "\"Blinky\" first."},
        {"pacman", "<none>"},
        {"galaxian", "\r\n\r\nAliens dive in formation."},
        {"Galaxian", "<none>"},
        {"mspacman", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setName);
        EXPECT_EQ(pageFor(kHistory, c.setName), c.page);
    }
}

TEST(DatItemsTest, QuotedItemsRunToTheirClosingQuote) {
    DatItemScanner scanner("  \"a, b\" , c\r\nd");
    EXPECT_EQ(scanner.next()->text, "a, b");
    EXPECT_EQ(scanner.next()->text, "c");
    EXPECT_EQ(scanner.next()->text, "d");
    EXPECT_FALSE(scanner.next());
}

class DatIndexTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
    DatIndex index;
};

TEST_F(DatIndexTest, IndexAndScanGiveTheSameText) {
    writeFile("mamedats/history.dat", kHistory);
    for (const char* name : {"puckman", "pacman", "galaxian", "nothere", "has space"}) {
        SCOPED_TRACE(name);
        const auto indexed = index.entryText(fs, path("mamedats/history.dat"), name);
        const std::string scanned = pageFor(kHistory, name);
        EXPECT_EQ(indexed.value_or("<none>"), scanned);
    }
}

TEST_F(DatIndexTest, RebuiltWhenTheFileChanges) {
    writeFile("history.dat", kHistory);
    EXPECT_FALSE(index.entryText(fs, path("history.dat"), "digdug"));
    writeFile("history.dat", std::string(kHistory) + "$end\r\n$info=digdug,\r\nDig deep.\r\n");
    EXPECT_EQ(index.entryText(fs, path("history.dat"), "digdug"), "\r\n\r\nDig deep.");
}

TEST_F(DatIndexTest, NextRunUsesTheSavedIndexOnlyWhileItDescribesTheFile) {
    writeFile("history.dat", kHistory);
    EXPECT_TRUE(index.entryText(fs, path("history.dat"), "galaxian"));
    ASSERT_TRUE(exists("history.dat.idx"));
    const std::string saved = readFile("history.dat.idx");
    // A saved index pointing galaxian elsewhere is believed while its stamp matches...
    std::string moved = saved;
    const auto at = moved.find("galaxian ");
    ASSERT_NE(at, std::string::npos);
    moved.replace(at, moved.find('\n', at) - at, "galaxian 0");
    writeFile("history.dat.idx", moved);
    DatIndex nextRun;
    EXPECT_EQ(nextRun.entryText(fs, path("history.dat"), "galaxian"),
              "\r\n\r\nA yellow circle eats dots.\r\nGhosts chase it, \"Blinky\" first.")
        << "read from the start of the file, where the saved index points";

    // ...and ignored once the file changed.
    writeFile("history.dat", std::string(kHistory) + "\r\n");
    DatIndex afterChange;
    EXPECT_EQ(afterChange.entryText(fs, path("history.dat"), "galaxian"),
              "\r\n\r\nAliens dive in formation.\r\n");
}

TEST_F(DatIndexTest, MissingFileHasNoEntries) {
    EXPECT_FALSE(index.entryText(fs, path("history.dat"), "puckman"));
}

} // namespace
} // namespace arv::frontend
