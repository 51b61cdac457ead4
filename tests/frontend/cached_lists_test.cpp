// Start-up from the list cache: which directories are read, when dirs.ini is read, and when
// the saved position is restored.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/browser/catalogue_texts.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/build_paths.h"

namespace arv::frontend {
namespace {

// One cache line of pipe-separated fields, with the ROM name also in the fifth field and a CRLF
// ending.
std::string cacheRow(const std::string& romName, const std::string& description) {
    return romName + "|" + description + "|1981|Maker|" + romName + "|MAME|||0|good|||\r\n";
}

// Builds dirs.ini text with one [PATH] section per directory, each named "Directory <index>".
std::string dirsFile(int directories) {
    std::string text = "roms=roms\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n"
                       "[STARTVD]\r\n";
    for (int index = 0; index < directories; ++index) {
        text += "[PATH]\r\nlogo=\r\nname=Directory " + std::to_string(index) +
                "\r\nclones=0\r\nentries:5=MAME\r\nfilters:\r\n";
    }
    return text;
}

using Items = std::vector<std::string>;

class CachedListsTest : public test::FrontEndTest {
protected:
    // Cache file n is written as "lists/ n.lst", with the space before the number.
    void writeCaches(const std::vector<std::string>& files) {
        for (std::size_t index = 0; index < files.size(); ++index) {
            writeFile("lists/ " + std::to_string(index) + ".lst", files[index]);
        }
    }
};

// Four caches are written, holding 2, 3, 0 and 1 titles, while dirs.ini declares `directories` of
// them. The saved row 2 of directory 1 shows "Epsilon". Row 3 of that list, a negative row, or
// directory 3 with only two declared each fall back to directory 0 row 0. The empty directory
// shows a single placeholder entry.
TEST_F(CachedListsTest, SavedPositionIsRestoredOnlyWhereItExists) {
    struct Case {
        const char* name;
        int directories;
        long long savedDirectory;
        long long savedRow;
        int currentDirectory;
        Items items;
        int listIndex;
    };
    const Items first = {"Alpha", "Beta"};
    const Items second = {"Gamma", "Delta", "Epsilon"};
    const Items none = {"No Games Available"};
    const Case cases[] = {
        {"row of the saved directory", 4, 1, 2, 1, second, 2},
        {"row beyond its list", 4, 1, 3, 0, first, 0},
        {"empty directory holds one entry", 4, 2, 0, 2, none, 0},
        {"directory beyond dirs.ini, though cached", 2, 3, 0, 0, first, 0},
        {"negative row", 4, 1, -1, 0, first, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A teardown and setup per case gives each start a fresh folder.
        TearDown();
        SetUp();
        writeCaches({cacheRow("a", "Alpha") + cacheRow("b", "Beta"),
                     cacheRow("g", "Gamma") + cacheRow("d", "Delta") + cacheRow("e", "Epsilon"), "",
                     cacheRow("z", "Zeta")});
        writeFile("dirs.ini", dirsFile(c.directories));
        writeFile("arvello.ini", "[BookKeeping]\r\ntempdr=" + std::to_string(c.savedDirectory) +
                                     "\r\ntempLi=" + std::to_string(c.savedRow) + "\r\n");
        FrontEndParts& frontEnd = start();
        runFor(200);

        EXPECT_EQ(frontEnd.browsing.selection.directory(), c.currentDirectory);
        EXPECT_EQ(frontEnd.browsing.lastDirectory, c.directories - 1);
        const ui::Control& rows = frontEnd.main.rowList();
        EXPECT_EQ(rows.items(), c.items);
        EXPECT_EQ(rows.listIndex(), c.listIndex);
        EXPECT_EQ(frontEnd.main.pathLabel().text(),
                  "Directory " + std::to_string(c.currentDirectory));
        // The fourth cache is read into the catalogue even when dirs.ini declares only two
        // directories.
        EXPECT_EQ(frontEnd.catalogue.list(3).size(), 1u);
    }
}

// With an empty first cache and no dirs.ini, start-up shows no message and does not quit.
// lastDirectory is 1 from the two caches, and directory 1 is current, yet its row list stays empty
// while the catalogue still holds "Gamma".
TEST_F(CachedListsTest, EmptyFirstDirectoryLeavesDirsFileUnreadAndTheListEmpty) {
    writeCaches({"", cacheRow("g", "Gamma")});
    writeFile("arvello.ini", "[BookKeeping]\r\ntempdr=1\r\ntempLi=0\r\n");
    FrontEndParts& frontEnd = start();
    runFor(200);

    EXPECT_TRUE(desktop.messages().empty()) << "dirs.ini is missing but must not be read";
    EXPECT_FALSE(loop.quitting());
    EXPECT_EQ(frontEnd.browsing.lastDirectory, 1);
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 1) << "the last cache file read";
    EXPECT_TRUE(frontEnd.main.rowList().items().empty());
    EXPECT_EQ(frontEnd.catalogue.list(1).description(0), "Gamma");
}

// The ROM files for both master-list games exist. With nothing cached, lists/ 0.lst is built from
// the master list; a cached list is kept byte for byte; with neither, no cache appears and a
// notice is shown. In every case the blanker stays hidden, the main form is active and the loop is
// not quitting.
TEST_F(CachedListsTest, FirstStartWithAMasterListBuildsTheCatalogueOnce) {
    const std::string masterList = "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|||||||\r\n"
                                   "galaga|Galaga|1981|Namco|galaga|MAME|||||||\r\n";
    struct Case {
        const char* name;
        bool masterList;
        std::vector<std::string> caches;
        Items items;
        std::string firstCache; // "-": none
        std::string notice = "";
    };
    const Case cases[] = {
        {"master list, nothing cached", true, {}, {"Donkey Kong", "Galaga"}, "built"},
        {"master list and a cached list",
         true,
         {cacheRow("a", "Alpha")},
         {"Alpha"},
         cacheRow("a", "Alpha")},
        {"neither",
         false,
         {},
         {},
         "-",
         "No game list yet: choose Generate Gamelist in the settings menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        writeFile("dirs.ini", dirsFile(1));
        writeFile("roms/dkong.zip", "");
        writeFile("roms/galaga.zip", "");
        if (c.masterList) {
            writeFile("masterlist.lst", masterList);
        }
        writeCaches(c.caches);
        FrontEndParts& frontEnd = start();
        runFor(200);

        EXPECT_EQ(frontEnd.main.rowList().items(), c.items);
        // firstCache works as a sentinel: "-" means no cache file, "built" means a cache made from
        // the master list, and anything else is the exact expected content.
        if (c.firstCache == "-") {
            EXPECT_FALSE(exists("lists/ 0.lst"));
        } else if (c.firstCache == "built") {
            EXPECT_NE(readFile("lists/ 0.lst").find("galaga|Galaga|"), std::string::npos);
        } else {
            EXPECT_EQ(readFile("lists/ 0.lst"), c.firstCache);
        }
        EXPECT_EQ(frontEnd.main.statusLabel().visible(), !c.notice.empty());
        if (!c.notice.empty()) {
            EXPECT_EQ(frontEnd.main.statusLabel().text(), c.notice);
        }
        EXPECT_FALSE(frontEnd.blanker.shown());
        EXPECT_TRUE(frontEnd.main.active());
        EXPECT_FALSE(loop.quitting());
    }
}

// A first start without a game list makes one with the list generator, but only when MAME is
// there for it to list.
TEST_F(CachedListsTest, FirstStartWithoutAGameListRunsTheGeneratorWhenMameIsInstalled) {
    struct Case {
        const char* name;
        std::string mameExe;
        bool generatorRuns;
    };
    const Case cases[] = {
        // First, since the display's record of calls lasts the whole test.
        {"MAME missing", path("no-mame"), false},
        {"MAME installed", test::testChildProgram(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        writeFile("dirs.ini", dirsFile(1));
        writeFile("cfgs/MAME.cfg", "extension=.zip\r\npath=\r\nexe=" + c.mameExe + "\r\n");
        // The test child program is copied in as the list generator, so a run can be seen without
        // a real generator.
        makeFolder("list generator");
        std::filesystem::copy_file(test::testChildProgram(), path("list generator/Tabulon"));
        // The working folder is saved and restored after start-up, because the next case relies on
        // it.
        const std::string startFolder = fs.currentDirectory();
        start();
        runFor(200);
        ASSERT_TRUE(fs.setCurrentDirectory(startFolder));
        // A recorded yieldScreen call is taken as the sign that the generator ran.
        const std::vector<std::string>& calls = display.calls();
        EXPECT_EQ(std::find(calls.begin(), calls.end(), "yieldScreen") != calls.end(),
                  c.generatorRuns);
    }
}

} // namespace
} // namespace arv::frontend
