// The folder dialog's list: opening on a typed folder, moving in and out, the top.
#include "setup/folder_list.h"

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::setup {
namespace {

// games holds the folders a, b (with inner inside it) and c, plus file.txt; the lists below name
// only a, b and c, so files are never listed.
class FolderListTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        test::TempFolderTest::SetUp();
        for (const char* folder : {"games/a", "games/b/inner", "games/c"}) {
            makeFolder(folder);
        }
        writeFile("games/file.txt", "");
    }

    PosixFileSystem fs;
    FolderList folders{fs};
};

// openOn lists the parent of the typed folder and selects that folder. A final separator is
// ignored, "GAMES/C" finds games/c and selects it under its stored spelling, and a path that does
// not exist falls back to its deepest existing folder, games/b.
TEST_F(FolderListTest, OpensOnTheTypedFolderAmongItsSiblings) {
    struct Case {
        std::string typed;
        std::string selected;
    };
    const Case cases[] = {
        {path("games/b"), path("games/b")},
        {path("games/b/"), path("games/b")},
        {path("GAMES/C"), path("games/c")},
        {path("games/b/not/there"), path("games/b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        folders.openOn(c.typed);
        EXPECT_EQ(folders.listed(), path("games"));
        EXPECT_EQ(folders.names(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_EQ(folders.selectedPath(), c.selected);
    }
}

// enterSelected returns false and stays put when the selected folder has no sub-folders. Entering
// b lists b and selects its first sub-folder, inner. Each leave lists the parent and selects the
// folder just left, and select(99) is clamped to the last index.
TEST_F(FolderListTest, MovesIntoTheSelectedFolderAndBackOut) {
    folders.openOn(path("games/a"));
    EXPECT_FALSE(folders.enterSelected()) << "a has no sub-folders";
    folders.select(1);
    ASSERT_TRUE(folders.enterSelected());
    EXPECT_EQ(folders.listed(), path("games/b"));
    EXPECT_EQ(folders.selectedPath(), path("games/b/inner"));
    ASSERT_TRUE(folders.leave());
    EXPECT_EQ(folders.selectedPath(), path("games/b"));
    ASSERT_TRUE(folders.leave());
    EXPECT_EQ(folders.selectedPath(), path("games"));
    folders.select(99);
    EXPECT_EQ(folders.selected(), static_cast<int>(folders.names().size()) - 1);
}

// The top level is listed as "" and holds "/" alone; leave fails there, entering "/" lists the
// root, and leaving the root returns to the top.
TEST_F(FolderListTest, TheTopHoldsTheRoot) {
    folders.openOn("/");
    EXPECT_EQ(folders.listed(), "");
    EXPECT_EQ(folders.names(), (std::vector<std::string>{"/"}));
    EXPECT_EQ(folders.selectedPath(), "/");
    EXPECT_FALSE(folders.leave());
    ASSERT_TRUE(folders.enterSelected());
    EXPECT_EQ(folders.listed(), "/");
    ASSERT_TRUE(folders.leave());
    EXPECT_EQ(folders.listed(), "");
}

} // namespace
} // namespace arv::setup
