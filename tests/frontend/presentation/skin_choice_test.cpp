// Whether a skin's layout fits the design canvas of an upright or a turned screen.
#include <gtest/gtest.h>

#include "frontend/presentation/skin_choice.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

using SkinChoiceTest = test::TempFolderTest;

// Four artwork boxes, the list, path, arrows, logo, title and 3D cabinet; `list` replaces the
// list area's rectangle and `logoFlag` the logo's show flag.
std::string skinIni(const std::string& list, const std::string& logoFlag = "-1") {
    return "0,0,3000,2000\r\n-1\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n" + list +
           "\r\n1\r\n\"list\"\r\n600,450\r\n5000,100,3000,300\r\n-1\r\n5400,200\r\n-1\r\n0\r\n0,"
           "0\r\n"
           "-100,9000,500,3000\r\n" +
           logoFlag + "\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n";
}

TEST_F(SkinChoiceTest, ASkinFitsWhenEveryShownElementLiesOnTheCanvas) {
    struct Case {
        const char* name;
        std::string ini;
        bool fitsUpright;
        bool fitsTurned;
    };
    const Case cases[] = {
        {"wide list", skinIni("1200,4200,3240,3600", "0"), true, false},
        {"tall list", skinIni("4980,240,5280,1920", "0"), false, true},
        {"logo shown off the canvas", skinIni("0,0,100,100"), false, false},
        {"short file", "0,0,3000,2000\r\n-1\r\n", true, true},
    };
    PosixFileSystem fs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("themes/Skin/skin.ini", c.ini);
        EXPECT_EQ(
            skinFits(fs, path("themes"), "/Skin/", designCanvasFor(ui::ScreenRotation::Upright)),
            c.fitsUpright);
        EXPECT_EQ(
            skinFits(fs, path("themes"), "/Skin/", designCanvasFor(ui::ScreenRotation::Quarter)),
            c.fitsTurned);
    }
    EXPECT_TRUE(skinFits(fs, path("themes"), "/Missing/", DesignCanvas{})) << "nothing to run off";
}

} // namespace
} // namespace arv::frontend
