// arvss.ini: its two lines, the dirs.ini they lead to, the interval rule and the dialog's
// writing of ArvSS.ini.
#include "screensaver/saver_settings.h"

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::screensaver {
namespace {

TEST(RotationIntervalTest, NumberRoundedAndKeptWithinTheTimersRange) {
    struct Case {
        const char* line;
        ui::Milliseconds interval;
    };
    const Case cases[] = {
        {"500", 500},     {" 500 ", 500},   {"0", 0},           {"", 0},
        {"fast", 0},      {"2.5", 2},       {"3.5", 4},         {"200ms", 200},
        {"65535", 65535}, {"65536", 65535}, {"1000000", 65535}, {"-40", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(rotationInterval(c.line), c.interval);
    }
}

class SaverSettingsTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
};

TEST_F(SaverSettingsTest, TwoLinesAsTheFileHoldsThem) {
    writeFile("arvss.ini", "  front end \r\n 500\r\nignored\r\n");
    const auto settings = readSaverSettings(fs, root());
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->folderLine, "  front end ");
    EXPECT_EQ(settings->intervalLine, " 500");
    writeFile("arvss.ini", "\n");
    EXPECT_EQ(readSaverSettings(fs, root())->intervalLine, std::nullopt);
    EXPECT_EQ(readSaverSettings(fs, path("missing/")), std::nullopt);
}

TEST_F(SaverSettingsTest, FolderLineLeadsToItsDirsIni) {
    struct Case {
        std::string folderLine;
        std::string dirsIni;
    };
    const Case cases[] = {
        {"", root() + "dirs.ini"},
        {"   ", root() + "dirs.ini"},
        {"/games/arvello/", "/games/arvello/dirs.ini"},
        // Written without its final separator, the folder still names a folder.
        {"/games/arvello", "/games/arvello/dirs.ini"},
        {" front end\\ ", root() + "front end\\dirs.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folderLine);
        EXPECT_EQ(dirsIniPath(SaverSettings{c.folderLine, "500"}, root()), c.dirsIni);
    }
}

// The dialog writes ArvSS.ini where the picture window reads arvss.ini: one file either way.
TEST_F(SaverSettingsTest, DialogWritesTrimmedLinesWithCrLfOverTheFileOfAnyCase) {
    writeFile("arvss.ini", "old\r\n200\r\n");
    ASSERT_TRUE(writeSaverSettings(fs, root(), "  /games/arvello/  ", " 750 "));
    EXPECT_EQ(readFile("arvss.ini"), "/games/arvello/\r\n750\r\n");
    EXPECT_FALSE(exists("ArvSS.ini"));
}

} // namespace
} // namespace arv::screensaver
