// The front end's `Rotate` as the list generator and the screensaver read it.
#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "shared/screen_rotation_setting.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

// Each case reuses one file path and the fixture's real file system, so the reader sees exactly
// what a case wrote there and nothing else.
class ScreenRotationSettingTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

TEST_F(ScreenRotationSettingTest, ReadsRotateOfTheFrontEndsSettings) {
    struct Case {
        const char* file; // nullptr: no settings file
        ui::ScreenRotation rotation;
    };
    // Section and key match whatever their case, and only a `Rotate` under `[Arvello]` counts: the
    // `[BookKeeping]`-only file stays Upright. Any value other than 90, 180 or 270, such as 100,
    // also falls back to Upright.
    const Case cases[] = {
        {nullptr, ui::ScreenRotation::Upright},
        {"[Arvello]\r\nxres=1024\r\n", ui::ScreenRotation::Upright},
        {"[Arvello]\r\nRotate=90\r\n", ui::ScreenRotation::Quarter},
        {"[arvello]\r\nrotate=180\r\n", ui::ScreenRotation::Half},
        {"[BookKeeping]\r\nRotate=270\r\n[Arvello]\r\nRotate=270\r\n",
         ui::ScreenRotation::ThreeQuarters},
        {"[BookKeeping]\r\nRotate=90\r\n", ui::ScreenRotation::Upright},
        {"[Arvello]\r\nRotate=100\r\n", ui::ScreenRotation::Upright},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // The no-file case runs first, while nothing has been written yet; each later case
        // overwrites the whole file, so no earlier text carries over.
        if (c.file) {
            writeFile("arvello.ini", c.file);
        }
        EXPECT_EQ(readScreenRotation(fs, path("arvello.ini")), c.rotation);
    }
}

} // namespace
} // namespace arv
