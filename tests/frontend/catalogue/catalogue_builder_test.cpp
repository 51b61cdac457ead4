// Building a directory from the master list on real ROM folders and cfgs files: selection
// forms, the clone rule, filters, the ROM test, sorting, and lists of any length.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/catalogue/catalogue_builder.h"
#include "frontend/catalogue/emulator_extension.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/catalogue/rom_locator.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

struct Game {
    std::string romName;
    std::string description;
    std::string cloneOf; // empty: a parent
    std::string emulator = "MAME";
    std::string category = "";
    std::string video = "raster horizontal";
};

std::string recordLine(const Game& game) {
    const std::string parent = game.cloneOf.empty() ? game.romName : game.cloneOf;
    return game.romName + "|" + game.description + "|1981|Maker|" + parent + "|" + game.emulator +
           "|" + game.category + "|0.37||good|" + game.video + "|joy4way||\r\n";
}

std::string listText(const std::vector<Game>& games) {
    std::string text;
    for (const Game& game : games) {
        text += recordLine(game);
    }
    return text;
}

std::vector<std::string> titles(const DirectoryList& list) {
    std::vector<std::string> result;
    for (std::size_t row = 0; row < list.size(); ++row) {
        result.emplace_back(list.description(row));
    }
    return result;
}

using Titles = std::vector<std::string>;

class CatalogueBuilderTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const char* rom : {"pacman", "puckman", "PACPLUS", "galaga", "dkong", "robby",
                                "tempest", "mature1", "mature2"}) {
            writeFile(std::string("roms/") + rom + ".zip", "");
        }
        romPaths = {path("roms/")};
    }

    DirectoryList build(std::string_view entries, long long useClones,
                        std::string_view filters = "") {
        RescanRomLocator roms(fs, root(), romPaths);
        CatalogueBuilder builder(masterList, roms);
        return builder.SetupLists(entries, useClones, filters);
    }

    const std::vector<Game> kGames = {
        {"pacman", "Pac-Man", ""},
        {"puckman", "PuckMan", "pacman"},
        {"pacplus", "Pac-Man Plus", "pacman"},
        {"galaga", "Galaga", ""},
        {"dkong", "Donkey Kong", "", "MAME", "Platform"},
        {"robby", "Robby Roto", "", "MAME", "Maze", "vector vertical"},
        {"tempest", "Tempest", "", "MAME", "Shooter", "vertical"},
        {"mature1", "Strip Poker", "", "MAME", "Casino / Mature"},
        {"mature2", "Another Poker", "", "MAME", "MATURE Casino"},
        {"missing", "Not On Disk", ""},
    };

    PosixFileSystem fs;
    MasterList masterList;
    std::vector<std::string> romPaths;
};

TEST_F(CatalogueBuilderTest, RulesSelectByTheirPatternForm) {
    masterList.load(listText(kGames), "");
    struct Case {
        const char* entries;
        long long useClones;
        const char* filters;
        Titles expected;
    };
    const Case cases[] = {
        // Emulator rule: parents only unless clones are on; never a game without its ROM.
        {"5=MAME",
         0,
         "",
         {"Another Poker", "Donkey Kong", "Galaga", "Pac-Man", "Robby Roto", "Strip Poker",
          "Tempest"}},
        {"5=mame",
         1,
         "",
         {"Another Poker", "Donkey Kong", "Galaga", "Pac-Man", "Pac-Man Plus", "PuckMan",
          "Robby Roto", "Strip Poker", "Tempest"}},
        // Description contains: exact case, clones included whatever the directory says.
        {"1=*Pac*", 0, "", {"Pac-Man", "Pac-Man Plus"}},
        {"1=*pac*", 0, "", {}},
        // Set-name prefix: any case, clones included.
        {"0=PAC*", 0, "", {"Pac-Man", "Pac-Man Plus"}},
        // A blank before the rule loses the clone exemption but still matches.
        {" 0=pac*", 0, "", {"Pac-Man"}},
        // Whole value, any case; a leading "*" without a trailing one is an ordinary character.
        {"6=platform", 0, "", {"Donkey Kong"}},
        {"6=*aze", 0, "", {}},
        // Two rules that match the same game add it twice, in the order selected.
        {"0=pacman;1=Pac-Man", 0, "", {"Pac-Man", "Pac-Man"}},
        // Filters: "*text*" contains in any case; plain text is the whole value only.
        {"5=MAME", 0, "6=*mature*", {"Donkey Kong", "Galaga", "Pac-Man", "Robby Roto", "Tempest"}},
        {"5=MAME",
         0,
         "10=vertical",
         {"Another Poker", "Donkey Kong", "Galaga", "Pac-Man", "Robby Roto", "Strip Poker"}},
        {"5=MAME", 0, "1=*a*;0=GALAGA", {"Donkey Kong", "Robby Roto", "Strip Poker", "Tempest"}},
        // Only the whole filter rule is trimmed: a blank after "=" stays in the pattern.
        {"0=tempest", 0, " 6= Shooter", {"Tempest"}},
        {"0=tempest", 0, " 6=Shooter ", {}},
        // Rules that cannot be evaluated select nothing.
        {"MAME;99=x;x=1", 1, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entries) + " / " + c.filters);
        EXPECT_EQ(titles(build(c.entries, c.useClones, c.filters)), c.expected);
    }
}

TEST_F(CatalogueBuilderTest, LinesWithoutASetNameAreSkippedAndCustomRecordsNeedNoRom) {
    const std::string custom = "C:\\Games\\pin.exe|Pinball|2001|Me|C:\\Games\\pin.exe|Custom\r\n";
    const std::string nameless = "|Nameless|1981|Maker||MAME|||\r\n";
    struct Case {
        const char* name;
        std::string master;
        std::string custom;
        Titles expected;
    };
    const Case cases[] = {
        {"six-field custom line",
         listText({{"galaga", "Galaga", ""}}),
         custom,
         {"Galaga", "Pinball"}},
        {"blank line in the master list",
         listText({{"galaga", "Galaga", ""}}) + "\r\n" + listText({{"dkong", "Donkey Kong", ""}}),
         custom,
         {"Donkey Kong", "Galaga", "Pinball"}},
        {"blank lines and a nameless line in the custom list",
         listText({{"galaga", "Galaga", ""}}),
         "\r\n\r\n" + nameless + custom,
         {"Galaga", "Pinball"}},
        {"a nameless line, then a blank one, in the master list",
         nameless + "\t\"\r\n" + listText({{"dkong", "Donkey Kong", ""}}),
         custom,
         {"Donkey Kong", "Pinball"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        masterList.load(c.master, c.custom);
        EXPECT_EQ(titles(build("5=MAME;5=Custom", 0)), c.expected);
    }
    masterList.load(listText({{"galaga", "Galaga", ""}}), custom);
    const DirectoryList list = build("5=Custom", 0);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.record(0).romPathIndex, "");
    EXPECT_EQ(list.record(0).category, "");
}

TEST_F(CatalogueBuilderTest, RomFolderIndexIsWrittenOnceFromTheFirstFolderHoldingTheFile) {
    writeFile("more/Galaga.ZIP", "");
    writeFile("more/newgame.zip", "");
    romPaths = {path("empty/"), path("roms/"), path("more/")};
    masterList.load(listText({{"galaga", "Galaga", ""}, {"newgame", "New Game", ""}}), "");

    const DirectoryList list = build("5=MAME", 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.record(0).romPathIndex, "1");
    EXPECT_EQ(list.record(1).romPathIndex, "2");
    EXPECT_EQ(masterList.field(0, MasterList::kRomPathIndex), "1");
    // A later build finds the index already there and copies it.
    romPaths = {path("more/")};
    EXPECT_EQ(build("0=galaga", 0).record(0).romPathIndex, "1");
}

// The directories of one rescan share what their rules select, and rules on the ROM folder
// field see the folders written for the directories before them.
TEST_F(CatalogueBuilderTest, DirectoriesOfOneRescanShareRulesAndSeeTheFoldersWrittenBefore) {
    masterList.load(listText(kGames), "");
    RescanRomLocator roms(fs, root(), romPaths);
    CatalogueBuilder builder(masterList, roms);
    const Titles notMature = {"Donkey Kong", "Galaga", "Pac-Man", "Robby Roto", "Tempest"};

    EXPECT_EQ(titles(builder.SetupLists("8=0", 1, "")), Titles{});
    EXPECT_EQ(titles(builder.SetupLists("5=MAME", 0, "6=*mature*")), notMature);
    EXPECT_EQ(titles(builder.SetupLists("5=MAME", 0, "6=*mature*")), notMature);
    EXPECT_EQ(titles(builder.SetupLists("8=0", 1, "6=*mature*")), notMature);
    EXPECT_EQ(titles(builder.SetupLists("5=MAME", 1, "8=0;6=*mature*")),
              (Titles{"Pac-Man Plus", "PuckMan"}));
    EXPECT_EQ(titles(builder.SetupLists("5=MAME", 1, "8=0")),
              (Titles{"Another Poker", "Strip Poker"}));
}

TEST_F(CatalogueBuilderTest, SortIsStableWithoutCaseAndLeavesOutEmptyTitles) {
    for (const char* rom : {"a1", "a2", "b1", "c1", "e1"}) {
        writeFile(std::string("roms/") + rom + ".zip", "");
    }
    masterList.load(listText({{"c1", "beta", ""},
                              {"a1", "Alpha", ""},
                              {"e1", "", ""},
                              {"b1", "BETA", ""},
                              {"a2", "alpha", ""}}),
                    "");
    const DirectoryList list = build("5=MAME", 0);
    ASSERT_EQ(titles(list), (Titles{"Alpha", "alpha", "beta", "BETA"}));
    EXPECT_EQ(list.romName(2), "c1");
}

TEST_F(CatalogueBuilderTest, ExtensionComesFromTheEmulatorsCfgOrTheTemplate) {
    writeFile("cfgs/template.cfg", "extension=.7z\r\npath=\r\n");
    writeFile("cfgs/Snes.cfg", "  path=c:\\snes\r\n  extension=.smc=ignored\r\n");
    writeFile("roms/mario.smc", "");
    writeFile("roms/zelda.zip", "");
    writeFile("roms/zelda.7z", "");
    writeFile("roms/metroid.7z", "");
    masterList.load(listText({{"mario", "Mario", "", "SNES"},
                              {"zelda", "Zelda", "", "NES"},
                              {"metroid", "Metroid", "", "NES"},
                              {"evil", "Evil", "", "../../evil"}}),
                    "");
    // The first test of a new emulator uses ".zip" and creates its file from the template;
    // later tests read the created file.
    EXPECT_EQ(titles(build("5=SNES;5=NES;5=../../evil", 0)), (Titles{"Mario", "Metroid", "Zelda"}));
    EXPECT_EQ(readFile("cfgs/NES.cfg"), "extension=.7z\r\npath=\r\n");
    EXPECT_FALSE(exists("../evil.cfg"));
    EXPECT_EQ(GetExtension(fs, root(), "NES"), ".7z");
    EXPECT_EQ(GetExtension(fs, root(), "../../evil"), ".zip");
}

TEST_F(CatalogueBuilderTest, EveryRowSelectedIsKeptByTitleBeyondFourThousand) {
    constexpr int kSelected = 4500;
    std::vector<Game> games;
    for (int index = 0; index < kSelected; ++index) {
        const std::string name = "g" + std::to_string(index);
        writeFile("many/" + name + ".zip", "");
        // Selected in reverse title order, so the first selected row sorts last.
        games.push_back({name, "Title " + std::to_string(20000 - index), ""});
    }
    romPaths = {path("many/")};
    masterList.load(listText(games), "");
    const DirectoryList list = build("5=MAME", 0);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(kSelected));
    EXPECT_EQ(list.description(0), "Title 15501");
    EXPECT_EQ(list.description(3999), "Title 19500");
    EXPECT_EQ(list.description(kSelected - 1), "Title 20000");
    EXPECT_EQ(list.romName(kSelected - 1), "g0");
}

} // namespace
} // namespace arv::frontend
