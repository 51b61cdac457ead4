// Which archive entries are the files a user edits by hand, whatever their letter case.
#include "setup/kept_settings.h"

#include <gtest/gtest.h>

namespace arv::setup {
namespace {

TEST(KeptSettingsTest, TheUsersFilesAreTheSettingsAtTheTopAndTheEmulatorFiles) {
    struct Case {
        const char* entry;
        bool users;
    };
    const Case cases[] = {
        {"arvello.ini", true},
        {"DIRS.INI", true},
        {"custom.lst", true},
        {"ArvSS.ini", true},
        {"cfgs/MAME.cfg", true},
        {"CFGS/template.CFG", true},
        {"masterlist.lst", false},
        {"3dPlugin.ini", false},
        {"Arvello", false},
        {"cfgs/readme.txt", false},
        {"cfgs/old/MAME.cfg", false},
        {"themes/Arvello/scheme.cfg", false},
        {"list generator/catvers/catver.ini", false},
        {"themes/dirs.ini", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(isUserSettings(c.entry), c.users);
    }
}

} // namespace
} // namespace arv::setup
