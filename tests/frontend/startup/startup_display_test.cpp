// The display as the start-up takes it over, on the headless display: the taskbar hidden
// first, then the settings' display mode, once per run.
#include <gtest/gtest.h>

#include "frontend/startup/startup_display.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"
#include "platform/headless/headless_backend.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/fake_power.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

// Builds the display take-over over fields the fixture owns, so a test can reset those fields
// between cases.
class StartupDisplayTest : public test::TempFolderTest {
protected:
    // Returns a new StartupDisplay on each call, over the same display, settings and start-up
    // state.
    StartupDisplay startupDisplay() {
        return StartupDisplay({.appDir = root(),
                               .display = display,
                               .fs = fs,
                               .keyChords = keyChords,
                               .settings = settings,
                               .startup = startup});
    }

    PosixFileSystem fs;
    headless::HeadlessDisplay display;
    test::RecordingKeyChords keyChords;
    Settings settings;
    StartupState startup;
};

TEST_F(StartupDisplayTest, TheSettingsModeIsSetOnceAfterTheTaskbarIsHidden) {
    // With no settings the mode is 800 × 600, 16 bits, 60 Hz. A 1024 × 600 setting, or an xres or
    // yres of 0, changes no mode. Given bits and refresh rate are passed through.
    const struct {
        const char* settings;
        std::vector<std::string> calls;
    } cases[] = {
        {"", {"hideTaskbar", "changeMode 800 600 16 60"}},
        {"[Arvello]\r\nxres=1024\r\nyres=600\r\n", {"hideTaskbar"}},
        {"[Arvello]\r\nyres=0\r\n", {"hideTaskbar"}},
        {"[Arvello]\r\nxres=640\r\nyres=480\r\nBitsa=32\r\nRefRa=75\r\n",
         {"hideTaskbar", "changeMode 640 480 32 75"}},
        {"[Arvello]\r\nxres=0\r\nyres=480\r\n", {"hideTaskbar"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        writeFile("arvello.ini", c.settings);
        // A fresh display and start-up state, so calls and flags from the previous case do not
        // carry over.
        display = headless::HeadlessDisplay();
        startup = StartupState();
        StartupDisplay taken = startupDisplay();
        taken.takeOver();
        // A second take-over hides the taskbar again but does not set the mode again.
        taken.takeOver();
        std::vector<std::string> expected = c.calls;
        expected.push_back("hideTaskbar");
        EXPECT_EQ(display.calls(), expected);
        EXPECT_TRUE(startup.displayModeSet);
        // The desktop width is recorded as 1024 in each case.
        EXPECT_EQ(startup.desktopWidth, 1024);
    }
}

} // namespace
} // namespace arv::frontend
