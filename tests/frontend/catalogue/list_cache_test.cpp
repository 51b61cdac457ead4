// The per-directory list cache on real files: every row of a directory is written and read
// back, however many there are.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "frontend/catalogue/list_cache.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

class ListCacheTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

GameRecord gameNumber(int index) {
    GameRecord record;
    record.romName = "g" + std::to_string(index);
    record.description = "Title " + std::to_string(100000 + index);
    record.emulator = "MAME";
    record.romPathIndex = "0";
    return record;
}

TEST_F(ListCacheTest, EveryRowIsWrittenAndReadBack) {
    for (const int rows : {4001, 40000}) {
        SCOPED_TRACE(rows);
        DirectoryList list;
        for (int index = 0; index < rows; ++index) {
            list.append(gameNumber(index));
        }
        ASSERT_TRUE(createListsFolder(fs, root()));
        const auto caches = fs.beginBatch();
        ASSERT_TRUE(writeListCache(*caches, root(), 3, list));
        ASSERT_TRUE(caches->commit());
        const std::string text = readFile("lists/ 3.lst");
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
    writeFile("lists/ 0.lst", "a|\"Alpha\"\t|1981\r\nb|Beta|x|x|x|x|x|x|x|x|x|x|x|x|extra\r\n"
                              "|No set name\r\nc|Gamma\r\n");
    const DirectoryList list = readListCache(fs, root(), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.description(0), "Alpha");
    EXPECT_EQ(list.field(0, 2), "1981");
    EXPECT_EQ(list.field(0, 13), "");
    EXPECT_EQ(list.field(1, 13), "x");
}

} // namespace
} // namespace arv::frontend
