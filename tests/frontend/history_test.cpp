// The play history and the favourites in the whole front end: launches counted after the
// emulator ends, the favourite key and button, the marks, the three history directories,
// the information panel's lines, a damaged history file, and the front end without them.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "frontend/catalogue/catalogue.h"
#include "platform/ui/scene_dump.h"
#include "tests/frontend/browser_fixture.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

using std::chrono::milliseconds;

// Key codes fed through tap(): kSelect launches the highlighted game, kFavourite toggles its mark,
// and holding kShift keeps kFavourite from doing so.
constexpr int kSelect = 17;
constexpr int kFavourite = 70;
constexpr int kShift = 67;

// kOn switches the history directories on; kOff leaves the option out, which the switched-off test
// treats the same as HistoryDirectories=0.
const std::string kOn = "[SpecialOptions]\r\nHistoryDirectories=1\r\n[BookKeeping]\r\nMute=1\r\n";
const std::string kOff = "[BookKeeping]\r\nMute=1\r\n";

// A launch result as if the child started, exited with exitCode and ran for runTime.
LaunchResult ran(int exitCode, milliseconds runTime) {
    LaunchResult result;
    result.started = true;
    result.exitCode = exitCode;
    result.runTime = runTime;
    return result;
}

// Every child "runs" as `result` says, by default a minute and a half.
class TimedLauncher final : public ProcessLauncher {
public:
    // The request is ignored: nothing is started, the call is counted and the preset result is
    // returned at once, so a launch and its history save are over by the time tap() returns.
    LaunchResult runAndWait(const LaunchRequest&) override {
        ++runs;
        return result;
    }
    // 90'500 ms becomes TimePlayed=90 and 0:01:30 on the information panel, the half second
    // dropped.
    LaunchResult result = ran(0, milliseconds(90'500));
    int runs = 0;
};

// Root reads any file whatever its permissions. While this lives, the thread works without
// the two capabilities that allow that, so a file's permissions hold for root as for any user.
class HeldToFilePermissions final {
public:
    HeldToFilePermissions() {
        // capget fills both 32-bit words of the version 3 capability sets; if it fails, m_changed
        // stays false and the destructor restores nothing.
        if (::syscall(SYS_capget, &m_header, m_saved) != 0) {
            return;
        }
        __user_cap_data_struct held[2] = {m_saved[0], m_saved[1]};
        // Both capabilities lie in the first word, so only held[0] changes, and only its effective
        // set; the permitted set stays whole, which is what lets the destructor raise them again.
        held[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        m_changed = ::syscall(SYS_capset, &m_header, held) == 0;
    }
    ~HeldToFilePermissions() {
        if (m_changed) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
    }
    HeldToFilePermissions(const HeldToFilePermissions&) = delete;
    HeldToFilePermissions& operator=(const HeldToFilePermissions&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_changed = false;
};

// Each search restarts one character after the last hit, so overlapping matches are counted too.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

class HistoryTest : public BrowserTest {
protected:
    // Directory 0 holds three games, directory 1 one of them; the emulator is the test child.
    frontend::FrontEndParts& startWith(const std::string& settings,
                                       const std::string& exe = testChildProgram()) {
        writeBrowsingFiles({{}, {}}, settings);
        // These rows fix the row numbers that launch() uses in directory 0: 0 is dkong, 1 galaga,
        // 2 pacman.
        writeFile("lists/ 0.lst",
                  row("dkong", "Donkey Kong") + row("galaga", "Galaga") + row("pacman", "Pac-Man"));
        writeFile("lists/ 1.lst", row("galaga", "Galaga"));
        // The MAME config names exe as its program; the failed-launch test passes a name with no
        // program behind it.
        writeFile("cfgs/MAME.cfg", "extension=.zip\r\npath=\r\nexe=" + exe +
                                       "\r\nfull=0\r\nkeys=0\r\noptions;;\r\n");
        return restart();
    }

    frontend::FrontEndParts& restart() {
        // The old front end is destroyed before the new one is built, so the new one reads the
        // files the old one wrote; the 100 ms run also moves the clock, which is why fresh
        // launches are dated 06/15/2026 00:00:00.
        m_frontEnd.reset();
        m_frontEnd = std::make_unique<frontend::FrontEnd>(m_services, root());
        m_frontEnd->start();
        runFor(100);
        return partsOf(*m_frontEnd);
    }

    static std::string row(const std::string& rom, const std::string& title) {
        // Pipe-separated row with the title as its second field; its MAME matches the config, and
        // its Maze is the Game Style line on the information page.
        return rom + "|" + title + "|1981|Maker|" + rom + "|MAME|Maze|0.30|0|good|raster|joy||\r\n";
    }

    void highlight(frontend::FrontEndParts& frontEnd, int row) {
        frontEnd.browsing.selection.setRow(row);
        frontEnd.listPage.RefreshList();
    }
    void showDirectory(frontend::FrontEndParts& frontEnd, int directory) {
        frontEnd.browsing.selection.setDirectory(directory);
        // populateList loads the chosen directory's rows before the list is redrawn.
        frontEnd.catalogueView.populateList();
        frontEnd.listPage.RefreshList();
    }
    void tap(int keyCode) {
        keyDown(keyCode);
        keyUp(keyCode);
    }
    // Launches the game in this row of the shown directory.
    void launch(frontend::FrontEndParts& frontEnd, int row) {
        highlight(frontEnd, row);
        tap(kSelect);
    }
    std::vector<std::string> titlesOf(frontend::FrontEndParts& frontEnd, int directory) {
        // The given directory stays shown afterwards, so later launches, highlights and marks act
        // in it.
        showDirectory(frontEnd, directory);
        return frontEnd.main.rowList().items();
    }
    // The scene dump of the front end running now.
    std::string dump() {
        // writeState adds the front end's own state to the dump, where the tests look for the
        // favourite flag.
        return ui::sceneDumpText(desktop, clock.now(),
                                 [&](ui::JsonWriter& writer) { m_frontEnd->writeState(writer); });
    }
    bool markShown(const frontend::FrontEndParts& frontEnd, int slot) {
        // A slot without a favmark control, as when history is off, counts as not shown.
        const ui::Control* mark = frontEnd.main.findControl("favmark", slot);
        return mark && mark->visible();
    }

    // Each member here is built from the one before it: the runner wraps the launcher and the
    // services take the runner. m_frontEnd comes last, so it is destroyed first, while the
    // services it uses still exist.
    TimedLauncher m_launcher;
    ProcessRunner m_runner{fs, m_launcher, ""};
    frontend::FrontEndServices m_services = servicesWith(m_runner);
    std::unique_ptr<frontend::FrontEnd> m_frontEnd;
};

TEST_F(HistoryTest, ALaunchIsCountedOnceAfterTheGameWithTheDateTimeAndTimePlayed) {
    frontend::FrontEndParts& frontEnd = startWith(kOn);
    // The calendar follows the virtual clock from this day, so 100 ms of start-up plus 61 s puts
    // the launch at 00:01:01 on 12/24/2026.
    calendar.setDate({2026, 12, 24});
    runFor(61'000);
    EXPECT_FALSE(exists("playhistory.ini")) << "nothing is written before a launch";
    launch(frontEnd, 0);

    EXPECT_EQ(m_launcher.runs, 1);
    // The launcher returns at once, so the entry is already written when launch() returns, with
    // the default 90'500 ms stored as 90 seconds.
    EXPECT_EQ(readFile("playhistory.ini"), "[MAME|dkong]\r\nLaunches=1\r\n"
                                           "LastPlayed=12/24/2026 00:01:01\r\n"
                                           "TimePlayed=90\r\nFavourite=0\r\n");
    frontEnd.info.open();
    runFor(500);
    const std::string page = frontEnd.info.control("infoc").text();
    // The panel adds the history lines after Game Style, with the date shown without seconds and
    // the time played as hours:minutes:seconds.
    EXPECT_TRUE(page.ends_with("Game Style:  Maze\r\n\r\nLaunches:  1\r\n"
                               "Last Played:  12/24/2026 00:01\r\nTime Played:  0:01:30"))
        << page;
    frontEnd.info.close();

    // Row 1, galaga, was never launched, so its page ends at Game Style.
    highlight(frontEnd, 1);
    frontEnd.info.open();
    runFor(500);
    EXPECT_TRUE(frontEnd.info.control("infoc").text().ends_with("Game Style:  Maze"))
        << "a game never played shows the page of today";
}

TEST_F(HistoryTest, ALaunchThatFailedIsNotCounted) {
    struct Case {
        const char* name;
        std::string exe;
        LaunchResult result;
    };
    // For the missing program the launcher would report a normal run, so only the missing exe can
    // stop the count; the second case exits with code 3 after 1.5 s.
    const Case cases[] = {
        {"program missing", "nosuchemu", ran(0, milliseconds(90'500))},
        {"error within two seconds", testChildProgram(), ran(3, milliseconds(1'500))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_launcher.result = c.result;
        frontend::FrontEndParts& frontEnd = startWith(kOn, c.exe);
        launch(frontEnd, 0);
        EXPECT_FALSE(exists("playhistory.ini"));
        // Most Played, directory 3, shows only its placeholder row when empty.
        EXPECT_EQ(titlesOf(frontEnd, 3), std::vector<std::string>{"No Games Available"});
    }
}

TEST_F(HistoryTest, TheFavouriteKeyMarksAndUnmarksTheHighlightedGame) {
    frontend::FrontEndParts& frontEnd = startWith(kOn);
    highlight(frontEnd, 1);
    // The screen slot holding the highlighted row, where its mark should appear.
    const int slot = frontEnd.listPage.highlightSlot;
    EXPECT_FALSE(markShown(frontEnd, slot));
    EXPECT_EQ(dump().find("\"favourite\":true"), std::string::npos);

    // Marking an unplayed game writes an entry with zero counts and no LastPlayed.
    tap(kFavourite);
    EXPECT_EQ(readFile("playhistory.ini"),
              "[MAME|galaga]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=1\r\n");
    EXPECT_TRUE(markShown(frontEnd, slot));
    EXPECT_FALSE(markShown(frontEnd, slot + 1));
    EXPECT_EQ(frontEnd.main.listLabel(slot).text(), "Galaga") << "the title stays as it was";
    // The dump keeps the plain title and carries the mark as a separate favourite flag.
    const std::string marked = dump();
    EXPECT_NE(marked.find("\"text\":\"Galaga\""), std::string::npos);
    EXPECT_NE(marked.find("\"favourite\":true"), std::string::npos);
    // Favourites, directory 2, now holds Galaga, and the mark shows in that directory's slot as
    // well.
    EXPECT_EQ(titlesOf(frontEnd, 2), std::vector<std::string>{"Galaga"});
    EXPECT_TRUE(markShown(frontEnd, slot)) << "marked in every directory";

    showDirectory(frontEnd, 1);
    keyDown(kShift);
    tap(kFavourite);
    keyUp(kShift);
    EXPECT_TRUE(markShown(frontEnd, slot)) << "the key does nothing while shift is held";

    tap(kFavourite);
    // Clearing the mark of a game with no launches removes its only entry, so the file reads back
    // empty.
    EXPECT_EQ(readFile("playhistory.ini"), "") << "a game neither played nor marked is dropped";
    EXPECT_FALSE(markShown(frontEnd, slot));
    EXPECT_EQ(dump().find("\"favourite\":true"), std::string::npos);
    EXPECT_EQ(titlesOf(frontEnd, 2), std::vector<std::string>{"No Games Available"});
}

TEST_F(HistoryTest, TheFavouriteButtonTogglesLikeTheKey) {
    frontend::FrontEndParts& frontEnd = startWith(kOn + "[Joystick]\r\nb2=Favourite\r\n");
    highlight(frontEnd, 2);
    // The button is pressed and held for 140 ms of loop time, then released; b2=Favourite in the
    // settings maps it to the favourite action.
    joystick.setState({true, 32767, 32767, 4});
    runFor(140);
    joystick.setState({true, 32767, 32767, 0});
    runFor(140);
    // Favourites holds only pacman, the highlighted row 2.
    EXPECT_TRUE(frontEnd.catalogue.list(2).size() == 1 &&
                frontEnd.catalogue.list(2).romName(0) == "pacman");
}

TEST_F(HistoryTest, TheHistoryDirectoriesFollowLaunchesTogglesAndARestart) {
    frontend::FrontEndParts& frontEnd = startWith(kOn);
    // With history on, directories 2, 3 and 4 follow the two list directories, so the last index
    // is 4.
    EXPECT_EQ(frontEnd.browsing.lastDirectory, 4);
    EXPECT_EQ(frontEnd.catalogue.directory(2).caption, "Favourites");
    EXPECT_EQ(frontEnd.catalogue.directory(3).caption, "Most Played");
    EXPECT_EQ(frontEnd.catalogue.directory(4).caption, "Recently Played");
    EXPECT_EQ(frontEnd.catalogue.directory(4).logoFile, "recentlyplayed.png");

    // pacman is launched twice and galaga once, then galaga is marked: Most Played is Pac-Man (2)
    // then Galaga (1), and Recently Played has Galaga, launched last, first.
    launch(frontEnd, 2);
    launch(frontEnd, 2);
    launch(frontEnd, 1);
    highlight(frontEnd, 1);
    tap(kFavourite);
    const auto expectLists = [&](frontend::FrontEndParts& shown) {
        EXPECT_EQ(titlesOf(shown, 2), std::vector<std::string>{"Galaga"});
        EXPECT_EQ(titlesOf(shown, 3), (std::vector<std::string>{"Pac-Man", "Galaga"}));
        EXPECT_EQ(titlesOf(shown, 4), (std::vector<std::string>{"Galaga", "Pac-Man"}));
    };
    expectLists(frontEnd);

    // Most Played reorders under the highlight, which stays on its game.
    showDirectory(frontEnd, 3);
    // Row 1 of Most Played is Galaga; its second launch ties it with Pac-Man at 2 launches and 180
    // s, so title order puts Galaga first and the highlight follows it to index 0.
    launch(frontEnd, 1);
    EXPECT_EQ(frontEnd.main.rowList().items(), (std::vector<std::string>{"Galaga", "Pac-Man"}))
        << "equal launches and time played: by title";
    EXPECT_EQ(frontEnd.main.rowList().listIndex(), 0);
    EXPECT_EQ(frontEnd.main.listLabel(frontEnd.listPage.highlightSlot).text(), "Galaga");
    m_launcher.result = ran(0, milliseconds(10'000));
    // A 10 s run of row 1, now Pac-Man, gives it 3 launches and moves it to the top, the highlight
    // with it.
    launch(frontEnd, 1);
    EXPECT_EQ(frontEnd.main.rowList().items(), (std::vector<std::string>{"Pac-Man", "Galaga"}));
    EXPECT_EQ(frontEnd.main.rowList().listIndex(), 0);
    // Three launches from directory 0 and two from Most Played.
    EXPECT_EQ(m_launcher.runs, 5);

    // A new front end reads the saved file: the lists come back, Recently Played with Pac-Man
    // newest, and the last directory index is still 4.
    frontend::FrontEndParts& again = restart();
    EXPECT_EQ(titlesOf(again, 3), (std::vector<std::string>{"Pac-Man", "Galaga"}));
    EXPECT_EQ(titlesOf(again, 2), std::vector<std::string>{"Galaga"});
    EXPECT_EQ(titlesOf(again, 4), (std::vector<std::string>{"Pac-Man", "Galaga"}));
    EXPECT_EQ(again.browsing.lastDirectory, 4);

    // Launched from a history directory, a game is counted as from any other.
    launch(again, 1);
    // titlesOf left Recently Played shown, so row 1 is Galaga; launching it makes it the newest
    // and moves it, with the highlight, to the top.
    EXPECT_EQ(again.main.rowList().items(), (std::vector<std::string>{"Galaga", "Pac-Man"}));
    EXPECT_EQ(again.main.rowList().listIndex(), 0) << "the highlight stays on Galaga";
}

TEST_F(HistoryTest, ADamagedFileLosesOnlyItsBadLinesNamedOnceAndStaysUntilAWholeWrite) {
    const std::string damaged = "[MAME|galaga]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=1\r\n"
                                "Rating=5\r\n"
                                "[MAME|dkong]\r\nLaunches=3\r\n\x01\xfe garbage\r\n"
                                "[MAME|pacman]\r\nLaunches=7\r\nLastPl";
    writeFile("playhistory.ini", damaged);
    ::testing::internal::CaptureStderr();
    // The file is read during start-up, so its reports land in the captured stderr.
    frontend::FrontEndParts& frontEnd = startWith(kOn);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(titlesOf(frontEnd, 2), std::vector<std::string>{"Galaga"});
    // Launches=7 for pacman and Launches=3 for dkong are kept; galaga, marked but unplayed,
    // appears only in Favourites.
    EXPECT_EQ(titlesOf(frontEnd, 3), (std::vector<std::string>{"Pac-Man", "Donkey Kong"}));
    EXPECT_EQ(readFile("playhistory.ini"), damaged) << "reading never writes";
    const std::string file = path("playhistory.ini");
    // Each bad line is reported once, prefixed with the program name, the file's path and the line
    // number, and ending with the line's text.
    EXPECT_EQ(occurrences(errors, "could not be read"), 2u) << errors;
    EXPECT_NE(errors.find("Arvello: " + file +
                          " line 8 could not be read and is left out: "
                          "?? garbage\n"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find(file + " line 11 could not be read and is left out: LastPl\n"),
              std::string::npos)
        << errors;

    // Back in directory 0, so row 2 is pacman.
    showDirectory(frontEnd, 0);
    ::testing::internal::CaptureStderr();
    launch(frontEnd, 2);
    // Saving the whole history does not report the bad lines again.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "named once, not at each save";
    // The save drops the bad lines, keeps Rating, fills dkong's missing keys with zeros and counts
    // pacman's eighth launch, dated 06/15/2026 00:00:00.
    EXPECT_EQ(readFile("playhistory.ini"),
              "[MAME|galaga]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=1\r\nRating=5\r\n"
              "[MAME|dkong]\r\nLaunches=3\r\nTimePlayed=0\r\nFavourite=0\r\n"
              "[MAME|pacman]\r\nLaunches=8\r\nLastPlayed=06/15/2026 00:00:00\r\n"
              "TimePlayed=90\r\nFavourite=0\r\n");
}

// As the front end meets a file of another user with mode 600: there, but not readable.
TEST_F(HistoryTest, AHistoryFileThatCannotBeReadIsNeverWrittenOver) {
    const std::string kept = "[MAME|galaga]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=1\r\n";
    writeFile("playhistory.ini", kept);
    const std::string file = path("playhistory.ini");
    std::string errors;
    {
        // Held until the closing brace, so the front end runs without the power to read past the
        // file's mode.
        const HeldToFilePermissions held;
        ::chmod(file.c_str(), 0);
        // If the file still opens, dropping the capabilities had no effect here; the mode is
        // restored and the test is skipped.
        if (std::ifstream(file).is_open()) {
            ::chmod(file.c_str(), 0644);
            GTEST_SKIP() << "this process reads a file with no permissions at all: it cannot "
                            "give up the capability to override file permissions";
        }
        ::testing::internal::CaptureStderr();
        frontend::FrontEndParts& frontEnd = startWith(kOn);
        // The launch of pacman and the mark on dkong each try to save, yet the unreadable file is
        // left untouched.
        launch(frontEnd, 2);
        highlight(frontEnd, 0);
        tap(kFavourite);
        errors = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(titlesOf(frontEnd, 3), std::vector<std::string>{"Pac-Man"})
            << "this session's games are still shown";
    }
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(m_launcher.runs, 1);
    EXPECT_EQ(readFile("playhistory.ini"), kept);
    // The unreadable file is reported only once, though the front end saved twice.
    EXPECT_EQ(occurrences(errors, "Arvello: cannot read " + file), 1u) << errors;
}

TEST_F(HistoryTest, ACountAtTheLargestTheFileHoldsStaysThereAndReadsBack) {
    writeFile("playhistory.ini",
              "[MAME|pacman]\r\nLaunches=999999999999999999\r\nLastPlayed=06/14/2026 20:00:00\r\n"
              "TimePlayed=300\r\nFavourite=1\r\n");
    // Launches is already at the largest value: the launch leaves it there, adds 90 s to 300 for
    // 390 and updates LastPlayed; the restart reads it back with the mark kept.
    launch(startWith(kOn), 2);
    EXPECT_EQ(readFile("playhistory.ini"),
              "[MAME|pacman]\r\nLaunches=999999999999999999\r\nLastPlayed=06/15/2026 00:00:00\r\n"
              "TimePlayed=390\r\nFavourite=1\r\n");
    EXPECT_EQ(titlesOf(restart(), 2), std::vector<std::string>{"Pac-Man"});
}

// The settings and the history kept in a shared folder, reached through links; the history's
// link names a file not made yet.
TEST_F(HistoryTest, FilesKeptAsLinksStayLinksAndTheirTargetsChange) {
    frontend::FrontEndParts& frontEnd = startWith(kOn);
    makeFolder("shared");
    std::filesystem::rename(path("arvello.ini"), path("shared/arvello.ini"));
    // The settings link is relative to the AppDir, while the history link is absolute and names a
    // file that does not exist yet.
    std::filesystem::create_symlink("shared/arvello.ini", path("arvello.ini"));
    std::filesystem::create_symlink(path("shared/playhistory.ini"), path("playhistory.ini"));

    // This launch saves the history through the dangling link, creating its target.
    launch(frontEnd, 0);
    frontEnd.keysForm.open();
    // Thirteen keys, 'A' to 'M': the last, the favourite key, is 'A' + 12 = 77, saved as
    // uiFavourite through the settings link.
    for (int key = 'A'; key < 'A' + 13; ++key) {
        tap(key);
    }
    // Both saves changed the targets and left the links in place as links.
    EXPECT_TRUE(std::filesystem::is_symlink(path("arvello.ini")));
    EXPECT_TRUE(std::filesystem::is_symlink(path("playhistory.ini")));
    EXPECT_NE(readFile("shared/arvello.ini").find("uiFavourite=77"), std::string::npos);
    EXPECT_EQ(readFile("shared/playhistory.ini"), "[MAME|dkong]\r\nLaunches=1\r\n"
                                                  "LastPlayed=06/15/2026 00:00:00\r\n"
                                                  "TimePlayed=90\r\nFavourite=0\r\n");
}

TEST_F(HistoryTest, SwitchedOffTheFrontEndKeepsNoHistoryAndShowsNothingOfIt) {
    // Both settings switch history off: one leaves the option out, the other sets it to 0.
    for (const std::string& settings :
         {kOff, "[SpecialOptions]\r\nHistoryDirectories=0\r\n" + kOff}) {
        SCOPED_TRACE(settings);
        frontend::FrontEndParts& frontEnd = startWith(settings);
        highlight(frontEnd, 1);
        tap(kFavourite);
        launch(frontEnd, 1);
        // runs keeps growing across the two passes, so only a nonzero count is checked.
        EXPECT_EQ(m_launcher.runs > 0, true);
        EXPECT_FALSE(exists("playhistory.ini"));
        // Without history directories the last index is 1, the second list directory.
        EXPECT_EQ(frontEnd.browsing.lastDirectory, 1);
        EXPECT_EQ(frontEnd.main.findControl("favmark", 0), nullptr);
        EXPECT_EQ(dump().find("favourite"), std::string::npos);
        frontEnd.keysForm.open();
        // Twelve keys end the key screen, because the favourite prompt is left out.
        for (int key = 'A'; key < 'A' + 12; ++key) {
            tap(key);
        }
        EXPECT_FALSE(frontEnd.keysForm.loaded()) << "twelve keys, no favourite prompt";
    }
}

TEST_F(HistoryTest, TheKeyScreenAsksForTheFavouriteKeyLast) {
    frontend::FrontEndParts& frontEnd = startWith(kOn);
    frontEnd.keysForm.open();
    for (int key = 'A'; key < 'A' + 12; ++key) {
        tap(key);
    }
    // After the twelve other keys the screen asks for the favourite key.
    EXPECT_EQ(frontEnd.keysForm.control("Label1").text(), "Press Key for FavouriteKey:  ");
    tap('Q');
    EXPECT_FALSE(frontEnd.keysForm.loaded());
    EXPECT_EQ(frontEnd.keys.favouriteKey, 'Q');
    // 'Q' is code 81, saved as uiFavourite=81.
    EXPECT_NE(readFile("arvello.ini").find("uiFavourite=81"), std::string::npos);
}

} // namespace
} // namespace arv::test
