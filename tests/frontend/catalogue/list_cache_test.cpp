// The per-directory list cache on real files: every row of a directory is written and read
// back, however many there are.
#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "frontend/catalogue/list_cache.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

// Reads and writes go to a real temporary folder through the POSIX file system.
class ListCacheTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

// Row fields are set from the index so that any row read back can be compared whole against its
// recomputed original. The other fields stay empty, which shows up as runs of '|' in the written
// line.
GameRecord gameNumber(int index) {
    GameRecord record;
    record.romName = "g" + std::to_string(index);
    record.description = "Title " + std::to_string(100000 + index);
    record.emulator = "MAME";
    record.romPathIndex = "0";
    return record;
}

TEST_F(ListCacheTest, EveryRowIsWrittenAndReadBack) {
    // The row counts are just past 4000 and ten times that, and rows 0, 4000 and the last are
    // checked on read, so rows cannot be lost at a size boundary.
    for (const int rows : {4001, 40000}) {
        SCOPED_TRACE(rows);
        DirectoryList list;
        for (int index = 0; index < rows; ++index) {
            list.append(gameNumber(index));
        }
        // The cache is written through a batch and is expected on disk only after commit succeeds,
        // so the folder must exist before the batch is opened.
        ASSERT_TRUE(createListsFolder(fs, root()));
        const auto caches = fs.beginBatch();
        ASSERT_TRUE(writeListCache(*caches, root(), 3, list));
        ASSERT_TRUE(caches->commit());
        // The cache file for directory 3 is named with a blank before the number; the read below
        // finds it from the same index.
        const std::string text = readFile("lists/ 3.lst");
        // One CRLF-ended line per row. The ends_with check places emulator in field 5 and the ROM
        // folder index in field 8, out of 14 fields.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), rows);
        EXPECT_TRUE(text.ends_with("g" + std::to_string(rows - 1) + "|Title " +
                                   std::to_string(100000 + rows - 1) + "||||MAME|||0|||||\r\n"));

        const DirectoryList read = readListCache(fs, root(), 3);
        ASSERT_EQ(read.size(), static_cast<std::size_t>(rows));
        EXPECT_EQ(read.record(0), gameNumber(0));
        EXPECT_EQ(read.record(4000), gameNumber(4000));
        EXPECT_EQ(read.record(static_cast<std::size_t>(rows - 1)), gameNumber(rows - 1));
    }
}

TEST_F(ListCacheTest, ReadingStopsAtTheFirstLineWithoutASetNameAndCleansFields) {
    // The first line has quotes and a tab around the title and stops after three fields. The
    // second line has an extra 15th field. Reading stops at the third line, so "c" is never read.
    writeFile("lists/ 0.lst", "a|\"Alpha\"\t|1981\r\nb|Beta|x|x|x|x|x|x|x|x|x|x|x|x|extra\r\n"
                              "|No set name\r\nc|Gamma\r\n");
    const DirectoryList list = readListCache(fs, root(), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.description(0), "Alpha");
    EXPECT_EQ(list.field(0, 2), "1981");
    // Fields missing from a short line read as empty. The extra field on "b" is dropped while
    // field 13 keeps "x".
    EXPECT_EQ(list.field(0, 13), "");
    EXPECT_EQ(list.field(1, 13), "x");
}

// Directories share the rows they have in common; a line that cleans to a known row, or
// differs from one only in how it is written, reads as it would in a file of its own.
TEST_F(ListCacheTest, RowsSharedBetweenDirectoriesReadAsEachFileAlone) {
    // The rows for directory 0, both in their plain form.
    const std::string known = "a|Alpha|1981|M|a|MAME|||0|||||\r\nb|Beta|1982|M|b|MAME|||0|||||\r\n";
    writeFile("lists/ 0.lst", known);
    // Directory 1 holds variants of "a": quoted, with an extra field, and short. It also has
    // "Al|pha", whose added '|' shifts every later field, and a last "b" line ending in "\r"
    // without "\n".
    writeFile("lists/ 1.lst", "b|Beta|1982|M|b|MAME|||0|||||\r\n"
                              "a|\"Alpha\"|1981|M|a|MAME|||0|||||\r\n"
                              "a|Alpha|1981|M|a|MAME|||0||||||extra\r\n"
                              "a|Alpha|1981|M|a|MAME|||0\r\n"
                              "a|Al|pha|1981|M|a|MAME|||0||||\r\n"
                              "b|Beta|1982|M|b|MAME|||0|||||\r");
    // The store is passed to both reads so that directory 1 can meet rows already read for
    // directory 0. "alone" reads the same file without it, as the reference.
    const auto shared = std::make_shared<RowStore>();
    const DirectoryList first = readListCache(fs, root(), 0, shared);
    const DirectoryList second = readListCache(fs, root(), 1, shared);
    const DirectoryList alone = readListCache(fs, root(), 1);
    ASSERT_EQ(first.size(), 2u);
    ASSERT_EQ(second.size(), 6u);
    ASSERT_EQ(alone.size(), 6u);
    for (std::size_t row = 0; row < alone.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(second.record(row), alone.record(row));
    }
    // Quoted, over-long and short forms of "a" all clean to the same record as directory 0's row
    // 0, and the unterminated last line still matches "b".
    EXPECT_EQ(second.record(1), first.record(0));
    EXPECT_EQ(second.record(2), first.record(0));
    EXPECT_EQ(second.record(3), first.record(0));
    EXPECT_EQ(second.description(4), "Al");
    EXPECT_EQ(second.record(5), first.record(1));
}

} // namespace
} // namespace arv::frontend
