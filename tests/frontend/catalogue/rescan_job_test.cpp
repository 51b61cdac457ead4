// The rescan job on a temporary AppDir: the lists are built and their cache files replaced
// together, a rescan that cannot or may not go on changes nothing, and a failed save is told.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/rescan_job.h"
#include "frontend/catalogue/rescan_texts.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {
namespace {

using Pause = RescanProgress::Pause;
using Result = RescanOutcome::Result;

// puckman names pacman as its parent, so with clones off it appears in neither directory. Field 8
// (ROM folder index) is empty here and is expected back as "0" after the rescan.
constexpr std::string_view kMasterList =
    "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster vertical|joy4way||\r\n"
    "puckman|PuckMan|1980|Namco|pacman|MAME|Maze|0.30||good|raster vertical|joy4way||\r\n"
    "galaga|Galaga|1981|Namco|galaga|MAME|Shooter|0.30||good|raster vertical|joy2way||\r\n"
    "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|Platform|0.30||good|raster|joy4way||\r\n";

// Two directories: "5=MAME" and "6=Maze", with substr(2) dropping "5=" or "6=" to form the
// caption. Both have clones off. `roms` lets a case name a folder that does not exist.
std::string dirsFile(const std::string& roms = "roms") {
    std::string text = "[Dirs]\r\nroms=" + roms +
                       "\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n[STARTVD]\r\n";
    for (const std::string entries : {"5=MAME", "6=Maze"}) {
        text += "[PATH]\r\nlogo=logo.png\r\nname=Games " + entries.substr(2) +
                "\r\nclones=0\r\nentries:" + entries + "\r\nfilters:\r\n";
    }
    return text + "[/STARTVD]\r\n";
}

// A one-row cache that differs from anything the rescan writes, so any replaced file is detected.
constexpr std::string_view kOldCache = "old|Old Game||||MAME|||0|||||\r\n";

// Notes every text and pause; answers no at `stopAt`, and runs `onShow` at each text.
class RecordedProgress final : public RescanProgress {
public:
    // Records the text, then runs the hook so a test can inspect the disk at that moment of the
    // run.
    void show(const std::string& text) override {
        texts.push_back(text);
        if (onShow) {
            onShow(text);
        }
    }
    // Answers no only at the pause equal to stopAt; with stopAt unset no pause matches and the job
    // always goes on.
    bool mayGoOn(Pause pause) override {
        pauses.push_back(pause);
        return pause != stopAt;
    }

    std::optional<Pause> stopAt;
    std::function<void(const std::string&)> onShow;
    std::vector<std::string> texts;
    std::vector<Pause> pauses;
};

class RescanJobTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        prepare();
    }

    // An AppDir with old caches and a catalogue that shows them.
    void prepare() {
        // prepare() runs again for each case in a loop, so the lists folder is removed first to
        // drop whatever a previous case wrote.
        std::filesystem::remove_all(path("lists"));
        writeFile("masterlist.lst", kMasterList);
        writeFile("dirs.ini", dirsFile());
        for (const char* rom : {"pacman", "puckman", "galaga", "dkong"}) {
            writeFile(std::string("roms/") + rom + ".zip", "");
        }
        writeFile("lists/ 0.lst", kOldCache);
        writeFile("lists/ 1.lst", kOldCache);
        // The catalogue mirrors kOldCache: one directory, "Old", with one row.
        // expectNothingChanged checks these in-memory lists as well as the files.
        catalogue.lists.clear();
        catalogue.directories.clear();
        GameRecord old;
        old.romName = "old";
        old.description = "Old Game";
        catalogue.listFor(0).append(old);
        VirtualDirectory shown;
        shown.caption = "Old";
        catalogue.directories.push_back(shown);
        // Clears recorded texts and pauses, stopAt and the hook left by a previous case.
        progress = {};
    }

    void remove(const char* file) const { std::filesystem::remove(path(file)); }

    // A fresh job on each call, working on the fixture's catalogue in place.
    RescanOutcome rescan() { return RescanJob(fs, root(), catalogue).run(progress); }

    void expectNothingChanged() {
        EXPECT_EQ(readFile("lists/ 0.lst"), kOldCache);
        EXPECT_EQ(readFile("lists/ 1.lst"), kOldCache);
        ASSERT_EQ(catalogue.list(0).size(), 1u);
        EXPECT_EQ(catalogue.list(0).description(0), "Old Game");
        ASSERT_EQ(catalogue.directories.size(), 1u);
        EXPECT_EQ(catalogue.directory(0).caption, "Old");
    }

    PosixFileSystem fs;
    Catalogue catalogue;
    RecordedProgress progress;
};

TEST_F(RescanJobTest, BuildsEveryDirectoryAndReplacesTheCachesOnlyAfterTheLast) {
    std::vector<std::string> cacheWhileBuilding;
    // Reads cache 0 at each of the four status texts; all four must still be the old text, so
    // files are replaced only after the last directory is built.
    progress.onShow = [&](const std::string&) {
        cacheWhileBuilding.push_back(readFile("lists/ 0.lst"));
    };

    const RescanOutcome outcome = rescan();

    EXPECT_EQ(outcome.result, Result::ListsWritten);
    EXPECT_EQ(outcome.directories, 2);
    EXPECT_EQ(progress.pauses, (std::vector<Pause>{Pause::BeforeReading, Pause::BeforeRebuilding}));
    EXPECT_EQ(progress.texts,
              (std::vector<std::string>{kClearingStatus, kInitialisingStatus, "Checking VDir:   0",
                                        "Checking VDir:   1"}));
    EXPECT_EQ(cacheWhileBuilding, std::vector<std::string>(4, std::string(kOldCache)));
    // Rows are sorted by title and puckman is left out as a clone. Field 8 now holds "0", the
    // index of the only ROM folder.
    EXPECT_EQ(readFile("lists/ 0.lst"),
              "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|Platform|0.30|0|good|raster|joy4way||\r\n"
              "galaga|Galaga|1981|Namco|galaga|MAME|Shooter|0.30|0|good|raster vertical|"
              "joy2way||\r\n"
              "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30|0|good|raster vertical|"
              "joy4way||\r\n");
    EXPECT_EQ(readFile("lists/ 1.lst"),
              "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30|0|good|raster vertical|"
              "joy4way||\r\n");
    EXPECT_EQ(catalogue.list(0).size(), 3u);
    EXPECT_EQ(catalogue.list(1).size(), 1u);
    ASSERT_EQ(catalogue.directories.size(), 2u);
    EXPECT_EQ(catalogue.directory(1).caption, "Games Maze");
}

// A rescan that cannot read what it needs, or is told to stop, leaves the lists and caches.
TEST_F(RescanJobTest, WithoutWhatItNeedsOrWhenStoppedNothingChanges) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::optional<Pause> stopAt;
        Result result;
        std::vector<std::string> texts;
        // Part of what standard error or the outcome's reason says.
        std::string said;
    };
    // Failures show only this first status text. Stopping at BeforeReading shows nothing, so that
    // pause comes before it; stopping at BeforeRebuilding shows it, so that pause comes after it.
    const std::vector<std::string> clearing = {kClearingStatus};
    const Case cases[] = {
        {"no master list", [this] { remove("masterlist.lst"); }, std::nullopt, Result::NoMasterList,
         clearing, "Arvello: no game list read: "},
        {"no dirs.ini", [this] { remove("dirs.ini"); }, std::nullopt, Result::DirsFileUnusable,
         clearing, kDirsMissingMessage},
        {"damaged dirs.ini", [this] { writeFile("dirs.ini", "[Dirs]\r\n"); }, std::nullopt,
         Result::DirsFileUnusable, clearing, "Dirs.ini is incomplete: "},
        {"no ROM folder", [this] { writeFile("dirs.ini", dirsFile("gone")); }, std::nullopt,
         Result::NoRomFolder, clearing,
         std::string("Arvello: ") + kNoRomFolderStatus + ": none of these ROM folders exists: \""},
        {"stopped before reading", [] {}, Pause::BeforeReading, Result::Stopped, {}, ""},
        {"stopped before rebuilding", [] {}, Pause::BeforeRebuilding, Result::Stopped, clearing,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.arrange();
        progress.stopAt = c.stopAt;
        ::testing::internal::CaptureStderr();
        const RescanOutcome outcome = rescan();
        // Stderr and the outcome's reason are joined so each case can match its message in either
        // place.
        const std::string said = ::testing::internal::GetCapturedStderr() + outcome.reason;
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(progress.texts, c.texts);
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        expectNothingChanged();
    }
}

// The lists stand for this run; on the disk nothing is replaced.
TEST_F(RescanJobTest, ACacheFolderThatTakesNoFileIsToldAndNothingIsWritten) {
    std::filesystem::remove_all(path("lists"));
    // A plain file named "lists" keeps the cache folder from being created.
    writeFile("lists", "a file in the way");

    const RescanOutcome outcome = rescan();

    EXPECT_EQ(outcome.result, Result::ListsNotSaved);
    EXPECT_EQ(outcome.directories, 2);
    EXPECT_FALSE(outcome.reason.empty());
    EXPECT_EQ(readFile("lists"), "a file in the way");
    // The rebuilt lists are still installed in memory even though no cache file could be saved.
    EXPECT_EQ(catalogue.list(0).size(), 3u);
    EXPECT_EQ(catalogue.list(1).size(), 1u);
}

} // namespace
} // namespace arv::frontend
