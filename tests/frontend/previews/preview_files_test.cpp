// The video and cabinet model of a game are found inside their folders only: a set name from a
// list file that leads out of the folder finds nothing, even where a file lies there.
#include "frontend/previews/preview_files.h"

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

class PreviewFilesTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

TEST_F(PreviewFilesTest, SetNamesThatLeaveTheFolderFindNothing) {
    for (const char* file : {"art/outside.rm", "art/outside.mp4", "media/outside.w3d",
                             "art/vids/pacman.rm", "media/models/pacman.w3d"}) {
        writeFile(file, "x");
    }
    const std::string videos = path("art/vids/");
    const std::string models = path("media/models/");
    struct Case {
        const char* romName;
        const char* cloneOf;
        const char* video;
        const char* model;
    };
    const Case cases[] = {
        {"pacman", "pacman", "pacman.rm", "pacman.w3d"},
        {"../outside", "../outside", "", ""},
        {"..\\outside", "pacman", "pacman.rm", "pacman.w3d"},
        {"nosuch", "../outside", "", ""},
        {"..", "..", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.romName) + " of " + c.cloneOf);
        EXPECT_EQ(findPreviewVideo(fs, videos, c.romName, c.cloneOf), c.video);
        EXPECT_EQ(findOwnCabinet(fs, models, c.romName, c.cloneOf), c.model);
    }
}

} // namespace
} // namespace arv::frontend
