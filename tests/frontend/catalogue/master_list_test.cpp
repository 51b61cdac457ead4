// Why masterlist.lst could not be read, for standard error: the on-screen text stays short.
#include "frontend/catalogue/master_list.h"

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

class MasterListTest : public test::TempFolderTest {};

TEST_F(MasterListTest, AListThatCannotBeReadSaysWhy) {
    PosixFileSystem fs;
    MasterList list;
    std::string error;
    EXPECT_FALSE(list.load(fs, root(), &error));
    EXPECT_EQ(error, "there is no " + root() + "masterlist.lst");

    makeFolder("masterlist.lst");
    EXPECT_FALSE(list.load(fs, root(), &error));
    EXPECT_EQ(error, root() + "masterlist.lst is a folder, not a file");
}

} // namespace
} // namespace arv::frontend
