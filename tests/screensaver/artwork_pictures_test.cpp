// The artwork folders of dirs.ini and the pictures found in their four sub-folders.
#include "screensaver/artwork_pictures.h"

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::screensaver {
namespace {

class ArtworkPicturesTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

TEST_F(ArtworkPicturesTest, FoldersArePrimaryThenTheAdditionalOnes) {
    writeFile("dirs.ini", "[Dirs]\r\nPrimary Artwork Dir=art\r\n"
                          "Additional AW Dirs=/more/;;/extra\\\r\n");
    const std::vector<std::string> expected = {root() + "art", "/more/", "/extra\\"};
    EXPECT_EQ(artworkFolders(fs, path("dirs.ini")), expected);
}

TEST_F(ArtworkPicturesTest, MissingKeysGiveTheDefaultFolders) {
    writeFile("dirs.ini", "[Other]\r\nPrimary Artwork Dir=art\r\n");
    const std::vector<std::string> expected = {"c:\\mame\\", "c:\\visualpinball\\"};
    EXPECT_EQ(artworkFolders(fs, path("dirs.ini")), expected);
    EXPECT_EQ(artworkFolders(fs, path("missing.ini")), expected);
}

// A folder written without its final separator is searched as folder\snap\ and so on, the
// sub-folders in their fixed order, each listing's pictures in its own order.
TEST_F(ArtworkPicturesTest, PicturesOfTheFourSubFoldersInOrder) {
    for (const char* file : {"art/cabinets/c.png", "art/snap/b.JPG", "art/snap/a.png",
                             "art/snap/notes.txt", "art/snap/anim.gif", "art/flyers/f.pcx",
                             "art/marquees/m.bmp", "art/titles/t.png", "more/snap/z.png"}) {
        writeFile(file, "");
    }
    const std::string art = path("art");
    const std::vector<std::string> pictures =
        artworkPictures(fs, {art, path("missing"), path("more/")});
    const std::vector<std::string> expected = {
        art + "\\snap\\a.png",     art + "\\snap\\b.JPG",     art + "\\flyers\\f.pcx",
        art + "\\marquees\\m.bmp", art + "\\cabinets\\c.png", path("more/") + "snap\\z.png"};
    EXPECT_EQ(pictures, expected);
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(fs.fileExists(picture)) << picture;
    }
}

} // namespace
} // namespace arv::screensaver
