// The game information files: the item reader's search and entry text, and the offset index
// giving the same answers.
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/info/dat_index.h"
#include "frontend/info/dat_items.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

// History text with two comment lines, an entry with two names (a blank line, a line padded with
// blanks, a comment and a second section inside), and a last entry with no $end before the text
// ends.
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
    // Only the first name after "$info=" is a key, and the match is case-sensitive, so "pacman"
    // and "Galaxian" are not found. The page starts with a line break and the rest of the $info
    // line; section lines and comments are dropped, the padding is trimmed, and no line break is
    // left at the end.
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
    // The leading blanks are skipped, the quoted item keeps its comma, and both the comma and the
    // line break end an item; next() gives an empty result once the text runs out.
    DatItemScanner scanner("  \"a, b\" , c\r\nd");
    EXPECT_EQ(scanner.next()->text, "a, b");
    EXPECT_EQ(scanner.next()->text, "c");
    EXPECT_EQ(scanner.next()->text, "d");
    EXPECT_FALSE(scanner.next());
}

class DatIndexTest : public test::TempFolderTest {
protected:
    // One file system and one index are shared by all the calls in a test, so the later lookups
    // reuse whatever the first one built.
    PosixFileSystem fs;
    DatIndex index;
};

TEST_F(DatIndexTest, IndexAndScanGiveTheSameText) {
    writeFile("mamedats/history.dat", kHistory);
    // The list includes a name that is absent and a name with a blank, so the index must answer
    // "not found" in the same cases as the scan.
    for (const char* name : {"puckman", "pacman", "galaxian", "nothere", "has space"}) {
        SCOPED_TRACE(name);
        const auto indexed = index.entryText(fs, path("mamedats/history.dat"), name);
        const std::string scanned = pageFor(kHistory, name);
        EXPECT_EQ(indexed.value_or("<none>"), scanned);
    }
}

TEST_F(DatIndexTest, RebuiltWhenTheFileChanges) {
    writeFile("history.dat", kHistory);
    // This first lookup builds the index for the original text, where digdug is absent; the file
    // is then appended to, and the same index object must notice the change.
    EXPECT_FALSE(index.entryText(fs, path("history.dat"), "digdug"));
    writeFile("history.dat", std::string(kHistory) + "$end\r\n$info=digdug,\r\nDig deep.\r\n");
    EXPECT_EQ(index.entryText(fs, path("history.dat"), "digdug"), "\r\n\r\nDig deep.");
}

// Each name, whatever its bytes, is found the same way by the index, by a second run reading
// the saved index, and by the scan; a saved name that could not be read back used to end the
// reading of the saved index, so names after it went missing in the next run.
TEST_F(DatIndexTest, AnyNameIsFoundAfterARestartAsByTheScan) {
    // Names hold control bytes, percent signs, a blank and a byte above 127, all of which the
    // saved index must write out and read back; "%41" must stay distinct from "A".
    const std::string names[] = {"form\ffeed", "tab\vbed", "bell\x01", "per%cent", "two words",
                                 "caf\xe9",    "%41",      "joust",    "robotron", "defender",
                                 "stargate",   "sinistar", "bubbles",  "splat",    "blaster"};
    std::string history = "# comment\r\n";
    for (const std::string& name : names) {
        history += "$info=" + name + ",\r\n$bio\r\nAbout " + name + ".\r\n$end\r\n";
    }
    // An entry whose whole "$info" item is quoted across a line break; its lookup must agree with
    // the scan, whatever the scan returns.
    history += "\"$info=two\nlines\",\r\nQuoted.\r\n$end\r\n";
    writeFile("history.dat", history);
    std::vector<std::string> lookups(std::begin(names), std::end(names));
    // Besides the names above, the lookups include the quoted name and the prefixes "form" and
    // "caf", which must not match the longer names.
    lookups.insert(lookups.end(), {"two\nlines", "form", "A", "caf"});
    for (const std::string& name : lookups) {
        EXPECT_EQ(index.entryText(fs, path("history.dat"), name).value_or("<none>"),
                  pageFor(history, name))
            << name;
    }
    // The first run's lookups leave a saved index next to the file, with ".idx" appended to its
    // name.
    ASSERT_TRUE(exists("history.dat.idx"));
    // A fresh object has nothing in memory, so it has to read the saved index, and every name must
    // still give the scan's answer.
    DatIndex nextRun;
    for (const std::string& name : lookups) {
        EXPECT_EQ(nextRun.entryText(fs, path("history.dat"), name).value_or("<none>"),
                  pageFor(history, name))
            << name;
    }
}

TEST_F(DatIndexTest, ASavedIndexThatDoesNotMatchItsFileIsRebuilt) {
    writeFile("history.dat", kHistory);
    EXPECT_TRUE(index.entryText(fs, path("history.dat"), "galaxian"));
    ASSERT_TRUE(exists("history.dat.idx"));
    const std::string saved = readFile("history.dat.idx");
    // The header is the first line including its newline; stamp is the header's tail from its
    // first blank on. The older-format header below drops the last blank-separated field of that
    // tail.
    const std::string header = saved.substr(0, saved.find('\n') + 1);
    const std::string stamp = header.substr(header.find(' '));
    const auto galaxianAt = saved.find("galaxian ");
    ASSERT_NE(galaxianAt, std::string::npos);
    std::string moved = saved;
    // galaxian's offsets are replaced with 0 0, so the line is still well formed but points at the
    // wrong text.
    moved.replace(galaxianAt, moved.find('\n', galaxianAt) - galaxianAt, "galaxian 0 0");
    std::string cutShort = saved;
    // The whole galaxian line is removed, including its newline.
    cutShort.erase(galaxianAt, cutShort.find('\n', galaxianAt) + 1 - galaxianAt);
    struct Case {
        const char* name;
        std::string index;
    };
    const Case cases[] = {
        {"pointing elsewhere", moved},
        {"a name left out", cutShort},
        {"an older format", "arv-dat-index-1" + stamp.substr(0, stamp.rfind(' ')) + "\n"},
        {"a line without offsets", header + "galaxian\n"},
        {"a bad escape", header + "gal%zzaxian 1 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("history.dat.idx", c.index);
        DatIndex nextRun;
        EXPECT_EQ(nextRun.entryText(fs, path("history.dat"), "galaxian"),
                  "\r\n\r\nAliens dive in formation.");
        // Each rejected index must be replaced by one identical to the first save, which shows it
        // was rebuilt rather than patched.
        EXPECT_EQ(readFile("history.dat.idx"), saved) << "saved anew";
    }

    // Once the file changed, its old index is not used at all.
    writeFile("history.dat", std::string(kHistory) + "\r\n");
    // The appended line break becomes part of galaxian's entry, since that entry has no $end, so
    // an index kept from before the change would give the text without it.
    DatIndex afterChange;
    EXPECT_EQ(afterChange.entryText(fs, path("history.dat"), "galaxian"),
              "\r\n\r\nAliens dive in formation.\r\n");
}

TEST_F(DatIndexTest, MissingFileHasNoEntries) {
    // An absent file gives an empty optional, the same as an absent name.
    EXPECT_FALSE(index.entryText(fs, path("history.dat"), "puckman"));
}

} // namespace
} // namespace arv::frontend
