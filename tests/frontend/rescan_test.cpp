// The rescan in-process on a temporary AppDir: progress texts, cache files, the missing
// master list and dirs.ini, and what the browser's list shows afterwards.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/browser/catalogue_texts.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

// Notes the status label's text at every drawn frame, once per change.
class StatusRecorder final : public ui::Renderer {
public:
    // The recorder keeps a reference to the label, so the label must outlive it.
    explicit StatusRecorder(const ui::Control& label) : m_label(label) {}
    void present(const ui::Desktop&) override {
        // Only a change is noted: frames with the same text give one entry, but A, B, A gives
        // three.
        if (texts.empty() || texts.back() != m_label.text()) {
            texts.push_back(m_label.text());
        }
    }
    std::vector<std::string> texts;

private:
    const ui::Control& m_label;
};

// Four games in pipe-separated fields with CRLF ends; puckman's fifth field is pacman, not its own
// name, and the ninth field of every line is empty.
constexpr std::string_view kMasterList =
    "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster vertical|joy4way||\r\n"
    "puckman|PuckMan|1980|Namco|pacman|MAME|Maze|0.30||good|raster vertical|joy4way||\r\n"
    "galaga|Galaga|1981|Namco|galaga|MAME|Shooter|0.30||good|raster vertical|joy2way||\r\n"
    "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|Platform|0.30||good|raster|joy4way||\r\n";

// Every block becomes a [PATH] named "Games N/" plus the entry text after its first two
// characters: three blocks with "5=MAME" give "Games 3/MAME". `roms` may list several folders
// separated by ';'.
std::string dirsFile(const std::vector<std::string>& blocks, const std::string& roms = "roms") {
    std::string text = "[Dirs]\r\nroms=" + roms +
                       "\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n[STARTVD]\r\n";
    for (const std::string& entries : blocks) {
        text += "[PATH]\r\nlogo=logo.png\r\nname=Games " + std::to_string(blocks.size()) + "/" +
                entries.substr(2) + "\r\nclones=0\r\nentries:" + entries + "\r\nfilters:\r\n";
    }
    return text + "[/STARTVD]\r\n";
}

class RescanTest : public test::FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        writeFile("masterlist.lst", kMasterList);
        // Three directories: MAME, Maze and Sports; an empty zip per game is enough for the rescan
        // to find it.
        writeFile("dirs.ini", dirsFile({"5=MAME", "6=Maze", "6=Sports"}));
        for (const char* rom : {"pacman", "puckman", "galaga", "dkong"}) {
            writeFile(std::string("roms/") + rom + ".zip", "");
        }
        // Every launch changes the current folder; the rescan must not depend on it.
        makeFolder("elsewhere");
        // The rescan is run from a current folder other than the AppDir, so relative names must
        // still resolve against the AppDir.
        fs.setCurrentDirectory(path("elsewhere"));
    }

    // The skin is not read before the first page, so a drawn page is one whose empty list
    // style became "list"; the artwork refresh takes the skin's 3D flag for the previews.
    FrontEndParts& startWithHooks() {
        FrontEndParts& frontEnd = start();
        frontEnd.skinLayout.show3dCabinet = true;
        return frontEnd;
    }
    static bool pageDrawn(const FrontEndParts& frontEnd) {
        return frontEnd.skinLayout.listStyle == "list";
    }
    static bool artworkRefreshed(const FrontEndParts& frontEnd) {
        return frontEnd.settings.useCabPreviews;
    }

    // Reads the cache files lists/ 0.lst and onward, with the space before the number as the files
    // are named.
    std::vector<std::string> cacheFiles(int count) const {
        std::vector<std::string> files;
        for (int index = 0; index < count; ++index) {
            files.push_back(readFile("lists/ " + std::to_string(index) + ".lst"));
        }
        return files;
    }

    static ui::Control& controlOf(FrontEndParts& frontEnd, const char* name, ui::ControlKind kind) {
        ui::Control* control = frontEnd.main.findControl(name);
        // The control is added only if the form does not already have one of that name.
        return control ? *control : frontEnd.main.addControl(name, kind);
    }

    void expectEndsWithMessage(const std::string& message) {
        FrontEndParts& frontEnd = startWithHooks();
        frontEnd.catalogueView.refreshIt();
        EXPECT_EQ(desktop.messages(), (std::vector<std::string>{message}));
        EXPECT_TRUE(loop.quitting());
        // Every failure ends the loop with the error status, brings the taskbar back last, writes
        // no cache and draws no page.
        EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus) << "the program ends on an error";
        EXPECT_EQ(display.calls().back(), "showTaskbar");
        EXPECT_FALSE(exists("lists/ 0.lst"));
        EXPECT_FALSE(pageDrawn(frontEnd));
    }
};

TEST_F(RescanTest, BuildsEveryDirectoryWithProgressAndShowsTheFirst) {
    FrontEndParts& frontEnd = startWithHooks();
    StatusRecorder recorder(frontEnd.main.statusLabel());
    loop.setRenderer(&recorder);
    // The directory is moved before the rescan; afterwards it is back at 0 with 2 kept as the last
    // one.
    frontEnd.browsing.selection.setDirectory(2);

    frontEnd.catalogueView.refreshIt();

    EXPECT_EQ(recorder.texts,
              (std::vector<std::string>{"Clearing Buffer and Allocating Arrays",
                                        "Initilazing VDirs", "Checking VDir:   0",
                                        "Checking VDir:   1", "Checking VDir:   2"}));
    EXPECT_FALSE(frontEnd.main.statusLabel().visible());
    // Lists are sorted by title; puckman is in none of them with clones=0 in every block, Sports
    // is empty, and the empty ninth field becomes 0.
    EXPECT_EQ(cacheFiles(3),
              (std::vector<std::string>{
                  "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|Platform|0.30|0|good|raster|"
                  "joy4way||\r\n"
                  "galaga|Galaga|1981|Namco|galaga|MAME|Shooter|0.30|0|good|raster vertical|"
                  "joy2way||\r\n"
                  "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30|0|good|raster vertical|"
                  "joy4way||\r\n",
                  "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30|0|good|raster vertical|"
                  "joy4way||\r\n",
                  ""}));
    // The custom list is written too, and it is empty.
    EXPECT_EQ(readFile("custom.lst"), "");
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 0);
    EXPECT_EQ(frontEnd.browsing.lastDirectory, 2);
    const ui::Control& rows = frontEnd.main.rowList();
    EXPECT_EQ(rows.items(), (std::vector<std::string>{"Donkey Kong", "Galaga", "Pac-Man"}));
    EXPECT_EQ(rows.listIndex(), 0);
    EXPECT_EQ(frontEnd.main.pathLabel().text(), "Games 3/MAME");
    EXPECT_TRUE(pageDrawn(frontEnd));
    EXPECT_TRUE(artworkRefreshed(frontEnd));

    frontEnd.browsing.selection.setDirectory(2);
    // Showing a directory with no games needs no rescan: the cached empty file gives the
    // placeholder row.
    frontEnd.catalogueView.populateList();
    EXPECT_EQ(rows.items(), (std::vector<std::string>{"No Games Available"}));
    EXPECT_EQ(frontEnd.main.pathLabel().text(), "Games 3/Sports");
    loop.setRenderer(nullptr);
}

TEST_F(RescanTest, RescansRepeatTheCacheAndLeaveFilesOfDroppedDirectories) {
    FrontEndParts& frontEnd = startWithHooks();
    frontEnd.catalogueView.refreshIt();
    const std::vector<std::string> first = cacheFiles(3);
    frontEnd.catalogueView.refreshIt();
    EXPECT_EQ(cacheFiles(3), first);

    // With one block left, file 0 is rewritten for Shooter while files 1 and 2 stay as the first
    // rescan left them.
    writeFile("dirs.ini", dirsFile({"6=Shooter"}));
    frontEnd.catalogueView.refreshIt();
    EXPECT_EQ(frontEnd.browsing.lastDirectory, 0);
    const std::vector<std::string> afterFewer = cacheFiles(3);
    EXPECT_NE(afterFewer[0], first[0]);
    EXPECT_EQ(afterFewer[1], first[1]);
    EXPECT_EQ(afterFewer[2], first[2]);
}

TEST_F(RescanTest, MissingMasterListOnlySaysSo) {
    FrontEndParts& frontEnd = startWithHooks();
    frontEnd.catalogueView.refreshIt();
    frontEnd.browsing.selection.setDirectory(1);
    frontEnd.catalogueView.populateList();
    const std::vector<std::string> before = cacheFiles(3);
    std::remove(path("masterlist.lst").c_str());
    // The file was removed behind the file system object's back, so its cache is dropped to see
    // the removal.
    fs.invalidateCache();
    EXPECT_TRUE(pageDrawn(frontEnd));
    // The list style is cleared so that a redraw would show up in pageDrawn.
    frontEnd.skinLayout.listStyle.clear();

    frontEnd.catalogueView.refreshIt();

    const ui::Control& status = frontEnd.main.statusLabel();
    EXPECT_TRUE(status.visible());
    EXPECT_EQ(status.text(), "Masterlist Not Found... Please Generate one First");
    // Selection, rows and cache files stay as they were before the failing rescan.
    EXPECT_EQ(frontEnd.browsing.selection.directory(), 1);
    EXPECT_EQ(frontEnd.main.rowList().items(), (std::vector<std::string>{"Pac-Man"}));
    EXPECT_EQ(cacheFiles(3), before);
    EXPECT_FALSE(pageDrawn(frontEnd));
}

TEST_F(RescanTest, RelativeFoldersAreTheAppDirsWhateverTheCurrentFolder) {
    // Two relative rom folders, the second with a space in its name; galaga lies only in the
    // second.
    writeFile("dirs.ini", dirsFile({"5=MAME"}, "roms;more roms"));
    std::remove(path("roms/galaga.zip").c_str());
    writeFile("more roms/galaga.zip", "");
    FrontEndParts& frontEnd = startWithHooks();

    frontEnd.catalogueView.refreshIt();

    EXPECT_EQ(frontEnd.main.rowList().items(),
              (std::vector<std::string>{"Donkey Kong", "Galaga", "Pac-Man"}));
    // Galaga's ninth field is 1 here, while games in the first folder keep 0.
    EXPECT_NE(readFile("lists/ 0.lst").find("galaga|Galaga|1981|Namco|galaga|MAME|Shooter|0.30|1|"),
              std::string::npos);
    // Each folder is made absolute against the AppDir and gets a trailing slash.
    EXPECT_EQ(frontEnd.catalogue.romPaths,
              (std::vector<std::string>{path("roms/"), path("more roms/")}));
    EXPECT_EQ(frontEnd.catalogue.primaryArtworkDir, path("art/"));
}

TEST_F(RescanTest, WithoutAnyRomFolderTheListsAndCachesStayAndStandardErrorNamesTheFolders) {
    struct Case {
        const char* roms;
        std::vector<std::string> folders; // relative ones are in the AppDir
    };
    const Case cases[] = {
        {"gone;/nowhere/roms", {"gone/", "/nowhere/roms/"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roms);
        // Each case starts from fresh files, so the first rescan always succeeds before the
        // failing one.
        TearDown();
        SetUp();
        FrontEndParts& frontEnd = startWithHooks();
        frontEnd.catalogueView.refreshIt();
        frontEnd.browsing.selection.setDirectory(1);
        frontEnd.catalogueView.populateList();
        const std::vector<std::string> before = cacheFiles(3);
        // After the first rescan, dirs.ini names only folders that do not exist, or none at all.
        writeFile("dirs.ini", dirsFile({"6=Shooter"}, c.roms));
        frontEnd.skinLayout.listStyle.clear();

        ::testing::internal::CaptureStderr();
        frontEnd.catalogueView.refreshIt();
        const std::string errors = ::testing::internal::GetCapturedStderr();

        const ui::Control& status = frontEnd.main.statusLabel();
        EXPECT_TRUE(status.visible());
        EXPECT_EQ(status.text(), "No Rom Folder Found... Check dirs.ini");
        EXPECT_NE(errors.find("No Rom Folder Found... Check dirs.ini"), std::string::npos);
        for (const std::string& folder : c.folders) {
            // Relative folders are reported in their AppDir form, absolute ones as written, each
            // in double quotes.
            const std::string named = folder.starts_with("/") ? folder : path(folder);
            EXPECT_NE(errors.find("\"" + named + "\""), std::string::npos) << errors;
        }
        if (c.folders.empty()) {
            EXPECT_NE(errors.find("names no folder"), std::string::npos) << errors;
        }
        EXPECT_EQ(cacheFiles(3), before);
        EXPECT_EQ(frontEnd.browsing.selection.directory(), 1);
        // Nothing changes: the old lists, rom paths, selection and last directory all stay.
        EXPECT_EQ(frontEnd.browsing.lastDirectory, 2);
        EXPECT_EQ(frontEnd.main.rowList().items(), (std::vector<std::string>{"Pac-Man"}));
        // List 0 still holds the three games of the first rescan.
        EXPECT_EQ(frontEnd.catalogue.list(0).size(), 3u);
        EXPECT_EQ(frontEnd.catalogue.romPaths, std::vector<std::string>{path("roms/")});
        EXPECT_FALSE(pageDrawn(frontEnd));
    }
}

// The loop stays ended afterwards, so each case needs a test of its own.
TEST_F(RescanTest, MissingDirsFileEndsTheProgramWithItsMessage) {
    std::remove(path("dirs.ini").c_str());
    expectEndsWithMessage("Dirs.ini Not Found Please Replace and try again");
}

TEST_F(RescanTest, IncompleteDirsFileEndsTheProgramNamingTheMissingLine) {
    writeFile("dirs.ini", "roms=roms\r\n");
    expectEndsWithMessage(
        "Dirs.ini is incomplete: a line beginning with \"Primary Artwork Dir\" was expected");
}

TEST_F(RescanTest, DirectoryLogoFollowsTheSkinFlagAndTheFile) {
    writeFile("logos/logo.png", "png");
    FrontEndParts& frontEnd = startWithHooks();
    ui::Control& logo = controlOf(frontEnd, "logo", ui::ControlKind::Image);
    // The xlogo box is where the logo is placed; the image control may come from the skin or be
    // added here.
    controlOf(frontEnd, "xlogo", ui::ControlKind::Shape).move(300, 200, 1000, 500);
    frontEnd.catalogueView.refreshIt();
    // Even with the file present, the logo stays hidden while the skin flag is off.
    EXPECT_FALSE(logo.visible());

    frontEnd.skinLayout.showLogo = true;
    frontEnd.catalogueView.populateList();
    EXPECT_TRUE(logo.visible());
    // The picture comes from the logos folder under the AppDir, named by the block's logo line.
    EXPECT_EQ(logo.pictureSource(), root() + "logos/logo.png");

    frontEnd.skinLayout.showLogo = false;
    frontEnd.catalogueView.populateList();
    EXPECT_FALSE(logo.visible());
    // Turning the flag off also clears the picture source.
    EXPECT_EQ(logo.pictureSource(), "");
}

} // namespace
} // namespace arv::frontend
