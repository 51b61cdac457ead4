// Tests of reading the front end's MAME configuration.
#include "generator/mame_config.h"

#include <gtest/gtest.h>

#include "common/paths.h"

namespace arv::generator {
namespace {

TEST(MameConfigTest, PathAndExeLines) {
    struct Case {
        const char* name;
        const char* text;
        bool found;
        std::string folder;
        std::string exe;
    };
    // The exe line counts only after a path line, and a later exe line replaces an earlier one.
    // Keys are case-sensitive. Values are trimmed, and an exe value stops at a further "=". The
    // folder gains the host separator unless it already ends in one, and an empty path value is
    // accepted and gives an empty folder.
    const Case cases[] = {
        {"separator added", "extension=.zip\r\npath=C:\\mame\r\nexe=mame.exe\r\n", true,
         std::string("C:\\mame") + kHostSeparator, "mame.exe"},
        {"separator kept", "path= /usr/games/ \nexe = mame =ignored\n", true, "/usr/games/",
         "mame"},
        {"exe before path", "exe=mame\r\npath=/usr/games\r\n", false, "", ""},
        {"exe on a later line", "exe=old\r\npath=/opt/mame\r\nx=1\r\nexe=new\r\n", true,
         std::string("/opt/mame") + kHostSeparator, "new"},
        {"key case matters", "Path=/usr/games\r\nexe=mame\r\n", false, "", ""},
        {"no value", "path\r\nexe=mame\r\n", false, "", ""},
        {"empty value: the AppDir", "path=\r\nexe=/usr/games/mame\r\n", true, "",
         "/usr/games/mame"},
        {"no path", "exe=mame\r\n", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto config = readMameConfig(c.text, &error);
        ASSERT_EQ(config.has_value(), c.found);
        if (config) {
            EXPECT_EQ(config->mameFolder, c.folder);
            EXPECT_EQ(config->mameExe, c.exe);
        } else {
            // Every refused configuration must come with an error text.
            EXPECT_FALSE(error.empty());
        }
    }
}

} // namespace
} // namespace arv::generator
