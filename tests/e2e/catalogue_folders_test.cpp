// The real front end rescanning its ROM and artwork folders: relative folders of dirs.ini
// whatever the current folder, ROM folders that are all missing, and the first start with a
// master list but nothing cached yet.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/support/build_paths.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

class CatalogueFoldersTest : public ProgramTest {
protected:
    Json runAndDump(const std::string& script, const std::vector<std::string>& arguments = {}) {
        const ProgramResult result =
            runProgram(programPath("Arvello"), script + "dump " + path("dump.json") + "\n",
                       Backend::Headless, arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        m_output = result.output;
        return readDump("dump.json");
    }
    const std::string& output() const { return m_output; }

private:
    std::string m_output;
};

// The program starts in a folder of its own with a relative --appdir, and the launch makes the
// emulator's folder current; the games in both ROM folders and the artwork are found each time.
TEST_F(CatalogueFoldersTest, RelativeFoldersAreTheAppDirsBeforeAndAfterALaunch) {
    writeAppDir({.skin = kScreenshotAndListSkin,
                 .mameConfig = "extension=.zip\r\npath=" + path("emulator") +
                               "\r\nexe=" + testChildProgram() +
                               "\r\nfullRomPath=1\r\nexitKeys=0\r\n"
                               "options;--write " +
                               path("launched.txt") + "\r\n",
                 .roms = "roms;roms2",
                 .artwork = "art",
                 .directories = {kAllGames}});
    writeFile("masterlist.lst", kTwoGameMasterList);
    writeFile("roms/pacman.zip", "");
    writeFile("roms2/dkong.zip", "");
    makeFolder("emulator");
    makeFolder("art/snap");
    ASSERT_TRUE(makeSolidPicture(path("art/snap/dkong.png"), "red", 64, 48));
    makeFolder("started here");
    std::filesystem::current_path(path("started here"));

    // The later --appdir replaces the one every run is given.
    const std::vector<std::string> relativeAppDir = {"--appdir", ".."};
    const std::string select = "key down 17\nkey up 17\nwait 200\n";
    // The browser takes the keys again when the launch's lock runs out.
    const std::string afterLaunch = "wait 6000\n";
    const Json dump =
        runAndDump(std::string("wait 1000\n") + kRescanKeys + "dump " + path("rescanned.json") +
                       "\n" + select + afterLaunch + kRescanKeys,
                   relativeAppDir);

    const std::vector<std::string> games = {"Donkey Kong", "Pac-Man"};
    for (const Json& shown : {readDump("rescanned.json"), dump}) {
        const Json& main = form(shown, "Main");
        EXPECT_EQ(itemsOf(control(main, "List1")), games);
        EXPECT_EQ(control(main, "screen")["picture"].text, path("art/snap/dkong.png"));
    }
    const std::string launched = readFile("launched.txt");
    EXPECT_EQ(launched.find(path("emulator")), 0u) << launched;
    EXPECT_NE(launched.find("\n" + path("roms2/dkong.zip") + "\n"), std::string::npos) << launched;
    const std::string cache = readFile("lists/ 0.lst");
    EXPECT_NE(cache.find("dkong|Donkey Kong|"), std::string::npos) << cache;
    EXPECT_NE(cache.find("pacman|Pac-Man|"), std::string::npos) << cache;
}

TEST_F(CatalogueFoldersTest, RescanWithoutAnyRomFolderKeepsTheCacheAndNamesTheFolders) {
    const std::string cached = listRow("qix", "Qix");
    writeAppDir({.roms = "gone;" + path("nowhere"), .directories = {kAllGames}, .lists = {cached}});
    writeFile("masterlist.lst", kTwoGameMasterList);

    const Json dump = runAndDump(std::string("wait 1000\n") + kRescanKeys);

    const Json& main = form(dump, "Main");
    EXPECT_EQ(itemsOf(control(main, "List1")), std::vector<std::string>{"Qix"});
    EXPECT_TRUE(control(main, "lblStatus")["visible"].flag);
    EXPECT_EQ(control(main, "lblStatus")["text"].text, "No Rom Folder Found... Check dirs.ini");
    EXPECT_EQ(readFile("lists/ 0.lst"), cached);
    EXPECT_NE(output().find("No Rom Folder Found... Check dirs.ini"), std::string::npos);
    EXPECT_NE(output().find("\"" + path("gone/") + "\""), std::string::npos) << output();
    EXPECT_NE(output().find("\"" + path("nowhere/") + "\""), std::string::npos) << output();
}

TEST_F(CatalogueFoldersTest, FirstStartWithAMasterListBuildsTheCatalogue) {
    writeAppDir({.directories = {kAllGames}});
    writeFile("masterlist.lst", kTwoGameMasterList);
    writeFile("roms/pacman.zip", "");
    writeFile("roms/dkong.zip", "");

    const Json dump = runAndDump("wait 1000\n");

    const Json& main = form(dump, "Main");
    EXPECT_TRUE(main["active"].flag);
    EXPECT_EQ(itemsOf(control(main, "List1")),
              (std::vector<std::string>{"Donkey Kong", "Pac-Man"}));
    EXPECT_EQ(control(main, "lblPath")["text"].text, "All Games");
    EXPECT_FALSE(control(main, "lblStatus")["visible"].flag);
    EXPECT_NE(readFile("lists/ 0.lst").find("dkong|Donkey Kong|"), std::string::npos);
}

} // namespace
} // namespace arv::test
