// The play history file: what is counted and marked, how it is written, and how a damaged
// file is read.
#include "frontend/history/play_history.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "frontend/history/history_lists.h"

namespace arv::frontend {
namespace {

using std::chrono::milliseconds;

// Noon plus 5 minutes and 9 seconds: 12*3600 + 5*60 + 9 = 43509 seconds into 06/15/2026, which the
// history writes as 06/15/2026 12:05:09.
const LocalTime kNoon{{2026, 6, 15}, 12 * 3600 + 5 * 60 + 9};

// Two entries in the file's own form, each line ending in CR LF: pacman played but not marked,
// galaga marked but never launched, so galaga has no LastPlayed line.
const std::string kTwoGames = "[MAME|pacman]\r\nLaunches=2\r\nLastPlayed=06/14/2026 20:00:00\r\n"
                              "TimePlayed=300\r\nFavourite=0\r\n"
                              "[MAME|galaga]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=1\r\n";

TEST(PlayHistoryTest, ALaunchCountsOnceWithItsTimeAndBecomesTheNewest) {
    PlayHistory history = PlayHistory::parse(kTwoGames);
    // 90'999 ms is counted as 90 whole seconds, the part below a second dropped rather than
    // rounded; galaga's launches go from 0 to 1 and it gains a LastPlayed line.
    history.countLaunch("MAME", "galaga", kNoon, milliseconds(90'999));

    ASSERT_EQ(history.entries().size(), 2u);
    const PlayRecord& galaga = history.entries().back();
    EXPECT_EQ(galaga.romName, "galaga") << "the newest launch is last";
    EXPECT_EQ(galaga.launches, 1);
    EXPECT_EQ(galaga.secondsPlayed, 90);
    EXPECT_TRUE(galaga.favourite);
    // Keys are written in the fixed order Launches, LastPlayed, TimePlayed, Favourite, with
    // LastPlayed as month/day/year and a 24-hour time; the mark read from the file survives the
    // launch.
    EXPECT_EQ(history.text(), "[MAME|pacman]\r\nLaunches=2\r\nLastPlayed=06/14/2026 20:00:00\r\n"
                              "TimePlayed=300\r\nFavourite=0\r\n"
                              "[MAME|galaga]\r\nLaunches=1\r\nLastPlayed=06/15/2026 12:05:09\r\n"
                              "TimePlayed=90\r\nFavourite=1\r\n");
    // Parsing the written text and writing it again gives the same bytes, so a save followed by a
    // load loses nothing.
    EXPECT_EQ(PlayHistory::parse(history.text()).text(), history.text()) << "read back the same";
}

TEST(PlayHistoryTest, ASecondToggleTakesTheMarkAwayAndForgetsAGameNeverPlayed) {
    PlayHistory history = PlayHistory::parse(kTwoGames);
    // toggleFavourite returns the mark's new state: true on the first toggle of pacman, false on
    // the second.
    EXPECT_TRUE(history.toggleFavourite("MAME", "pacman"));
    EXPECT_TRUE(history.find("MAME", "pacman")->favourite);
    EXPECT_FALSE(history.toggleFavourite("MAME", "pacman"));
    EXPECT_FALSE(history.find("MAME", "pacman")->favourite);
    EXPECT_EQ(history.find("MAME", "pacman")->launches, 2) << "the launches stay";

    // galaga has no launches, so clearing its mark leaves nothing worth keeping and the entry is
    // removed; find then returns null.
    EXPECT_FALSE(history.toggleFavourite("MAME", "galaga"));
    EXPECT_EQ(history.find("MAME", "galaga"), nullptr);
    // The same set name under another emulator makes a new, marked entry instead of bringing back
    // the MAME one.
    EXPECT_TRUE(history.toggleFavourite("Snes", "galaga"));
    EXPECT_EQ(history.find("MAME", "galaga"), nullptr) << "keyed by emulator and set together";
}

TEST(PlayHistoryTest, ALineThatCannotBeReadIsLeftOutAndTheRestOfItsEntryKept) {
    const std::string good = "[MAME|dkong]\r\nLaunches=4\r\nLastPlayed=06/01/2026 10:00:00\r\n"
                             "TimePlayed=60\r\nFavourite=1\r\n";
    const std::string pacman = "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00:00\r\n"
                               "TimePlayed=300\r\nFavourite=1\r\n";
    struct Case {
        const char* name;
        std::string text;
        // What the next save writes, and the numbers of the lines left out.
        std::string written;
        std::vector<int> ignored;
    };
    const Case cases[] = {
        {"a negative count",
         "[MAME|pacman]\r\nLaunches=-5\r\nLastPlayed=06/14/2026 20:00:00\r\nTimePlayed=300\r\n"
         "Favourite=1\r\n",
         "[MAME|pacman]\r\nLaunches=0\r\nLastPlayed=06/14/2026 20:00:00\r\nTimePlayed=300\r\n"
         "Favourite=1\r\n",
         {2}},
        {"a count of 19 digits",
         "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00:00\r\n"
         "TimePlayed=1000000000000000000\r\nFavourite=1\r\n",
         "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00:00\r\nTimePlayed=0\r\n"
         "Favourite=1\r\n",
         {4}},
        {"a mark that is not 0 or 1",
         "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00:00\r\nTimePlayed=300\r\n"
         "Favourite=yes\r\n",
         "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00:00\r\nTimePlayed=300\r\n"
         "Favourite=0\r\n",
         {5}},
        {"a date without seconds",
         "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00\r\nTimePlayed=300\r\n"
         "Favourite=1\r\n",
         "[MAME|pacman]\r\nLaunches=3\r\nTimePlayed=300\r\nFavourite=1\r\n",
         {3}},
        {"a bad date",
         good + "[MAME|pacman]\r\nLastPlayed=02/30/2026 10:00:00\r\n",
         good + "[MAME|pacman]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=0\r\n",
         {7}},
        {"unknown keys, kept as they are",
         "[MAME|pacman]\r\nRating = 5\r\nLaunches=3\r\nLastPlayed=06/14/2026 20:00:00\r\n"
         "TimePlayed=300\r\nFavourite=1\r\nNote=two=three\r\n",
         pacman + "Rating = 5\r\nNote=two=three\r\n",
         {}},
        {"cut in a value",
         good + "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/15/20",
         good + "[MAME|pacman]\r\nLaunches=3\r\nTimePlayed=0\r\nFavourite=0\r\n",
         {8}},
        {"cut in a key",
         good + "[MAME|pacman]\r\nLaunches=3\r\nTimePl",
         good + "[MAME|pacman]\r\nLaunches=3\r\nTimePlayed=0\r\nFavourite=0\r\n",
         {8}},
        {"cut in a header, lines after it", good + "[MAME|pac\r\nLaunches=9\r\n", good, {6, 7}},
        {"cut before the file's first entry ends", "[MAME|pac", "", {1}},
        {"garbage in an entry",
         pacman + "\x01\xfe garbage\r\n=5\r\n" + good,
         pacman + good,
         {6, 7}},
        {"binary garbage", std::string("\0\xff\x01[]=\x80\n", 8) + good, good, {1}},
        {"lines before the first entry", "Launches=1\r\n" + good, good, {1}},
        {"a header without a set name", "[MAME]\r\nLaunches=1\r\n" + good, good, {1, 2}},
        {"a game twice", good + "[MAME|dkong]\r\nLaunches=1\r\n", good, {6, 7}},
        {"LF line ends and blanks",
         "[MAME|dkong]\nLaunches = 4\n\n[MAME|pacman]\nLaunches=x\n",
         "[MAME|dkong]\r\nLaunches=4\r\nTimePlayed=0\r\nFavourite=0\r\n"
         "[MAME|pacman]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=0\r\n",
         {5}},
        {"empty", "", "", {}},
    };
    // SCOPED_TRACE names the case in any failure. The LF case shows LF line ends and blanks around
    // '=' accepted on known keys, blank lines skipped without a report, and CR LF written back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IgnoredLine> ignored;
        const PlayHistory history = PlayHistory::parse(c.text, &ignored);
        EXPECT_EQ(history.text(), c.written);
        std::vector<int> numbers;
        // Only the line numbers are compared here; the reported text is checked once below.
        for (const IgnoredLine& line : ignored) {
            numbers.push_back(line.number);
        }
        EXPECT_EQ(numbers, c.ignored);
    }
    std::vector<IgnoredLine> ignored;
    // The value -5 is rejected, and the report gives the line with its leading and trailing blanks
    // trimmed.
    PlayHistory::parse("[MAME|pacman]\r\n  Launches=-5 \r\n", &ignored);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].text, "Launches=-5") << "named as written, without the blanks around";

    // The good entry read alone yields all four fields, and dateAndTimeText formats LastPlayed
    // back in the file's own form.
    const PlayRecord dkong = PlayHistory::parse(good).entries().at(0);
    EXPECT_EQ(dkong.launches, 4);
    EXPECT_EQ(dkong.secondsPlayed, 60);
    EXPECT_TRUE(dkong.favourite);
    ASSERT_TRUE(dkong.lastPlayed);
    EXPECT_EQ(dateAndTimeText(*dkong.lastPlayed), "06/01/2026 10:00:00");
}

// Files written before read without a line left out and are written again byte for byte, as is
// everything this program writes.
TEST(PlayHistoryTest, WhatWasWrittenReadsBackTheSame) {
    // Built in memory: one 61 s launch, written as TimePlayed=61, and a Snes entry that exists
    // only because of its mark.
    PlayHistory played;
    played.countLaunch("MAME", "pacman", kNoon, milliseconds(61'000));
    played.toggleFavourite("Snes", "smw");
    // Texts the writer itself can produce: LastPlayed absent, an unknown key after Favourite, a
    // set name holding '|' and ']', and counts of eighteen nines with a date in 1999.
    const std::string cases[] = {
        kTwoGames,
        played.text(),
        "[MAME|pacman]\r\nLaunches=3\r\nTimePlayed=5\r\nFavourite=1\r\nRating=5\r\n",
        "[MAME|a|b]]\r\nLaunches=999999999999999999\r\nLastPlayed=12/31/1999 23:59:59\r\n"
        "TimePlayed=999999999999999999\r\nFavourite=0\r\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::vector<IgnoredLine> ignored;
        // Each text comes back byte for byte with no line reported.
        EXPECT_EQ(PlayHistory::parse(text, &ignored).text(), text);
        EXPECT_TRUE(ignored.empty());
    }
}

// Launches start at the largest value the file reads back and TimePlayed 999 s below it; the first
// launch adds 3600 s, which would pass it, so both are clamped, and the second launch cannot raise
// them further.
TEST(PlayHistoryTest, CountsStopAtTheLargestTheFileReadsBack) {
    PlayHistory history = PlayHistory::parse(
        "[MAME|pacman]\r\nLaunches=999999999999999999\r\nLastPlayed=06/14/2026 20:00:00\r\n"
        "TimePlayed=999999999999999000\r\nFavourite=1\r\n");
    history.countLaunch("MAME", "pacman", kNoon, milliseconds(3'600'000));
    history.countLaunch("MAME", "pacman", kNoon, milliseconds(1'000));
    EXPECT_EQ(history.entries().at(0).launches, kMaxPlayCount);
    EXPECT_EQ(history.entries().at(0).secondsPlayed, kMaxPlayCount);

    std::vector<IgnoredLine> ignored;
    // The clamped values are written so that a fresh parse accepts every line and keeps the mark.
    const PlayHistory again = PlayHistory::parse(history.text(), &ignored);
    EXPECT_TRUE(ignored.empty());
    ASSERT_NE(again.find("MAME", "pacman"), nullptr);
    EXPECT_TRUE(again.find("MAME", "pacman")->favourite);
    EXPECT_EQ(again.find("MAME", "pacman")->launches, kMaxPlayCount);
}

// Every row made here carries the emulator MAME, the emulator the history entries in these tests
// are keyed under.
GameRecord game(const std::string& romName, const std::string& title) {
    GameRecord record;
    record.romName = romName;
    record.description = title;
    record.emulator = "MAME";
    return record;
}

TEST(HistoryListsTest, EachDirectoryHasItsOrderAndTakesOnlyGamesTheCatalogueShows) {
    Catalogue catalogue;
    for (const auto& [rom, title] : {std::pair{"pacman", "Pac-Man"},
                                     {"galaga", "galaga"},
                                     {"dkong", "Donkey Kong"},
                                     {"mspacman", "Ms. Pac-Man"}}) {
        catalogue.listFor(0).append(game(rom, title));
    }
    catalogue.listFor(1).append(game("zaxxon", "Zaxxon"));
    GameIndex games;
    // Indexing with 1 leaves directory 1 out, so zaxxon, though launched, has no row to show, as
    // the message on Most Played says.
    games.rebuild(catalogue, 1);

    PlayHistory history;
    // pacman is launched twice (10 s + 1 s) and last of all, galaga once for 50 s, dkong once for
    // 10 s, zaxxon once.
    history.countLaunch("MAME", "pacman", kNoon, milliseconds(10'000));
    history.countLaunch("MAME", "galaga", kNoon, milliseconds(50'000));
    history.countLaunch("MAME", "dkong", kNoon, milliseconds(10'000));
    history.countLaunch("MAME", "zaxxon", kNoon, milliseconds(10'000));
    history.countLaunch("MAME", "pacman", kNoon, milliseconds(1'000));
    history.toggleFavourite("MAME", "pacman");
    history.toggleFavourite("MAME", "galaga");
    // mspacman is marked without ever being launched and still appears among the favourites.
    history.toggleFavourite("MAME", "mspacman");

    const auto lists = buildHistoryLists(history, games, catalogue.rows);
    const auto titles = [](const DirectoryList& list) {
        std::vector<std::string> shown;
        for (std::size_t row = 0; row < list.size(); ++row) {
            shown.emplace_back(list.description(row));
        }
        return shown;
    };
    // lists[0] is Favourites: the three marked games, mspacman included though it has no launches.
    EXPECT_EQ(titles(lists[0]), (std::vector<std::string>{"galaga", "Ms. Pac-Man", "Pac-Man"}));
    // Most Played: pacman leads with 2 launches; galaga and dkong tie at one launch, and galaga's
    // 50 s beats dkong's 10 s.
    EXPECT_EQ(titles(lists[1]), (std::vector<std::string>{"Pac-Man", "galaga", "Donkey Kong"}))
        << "launches, then time played, then title; zaxxon is in no indexed directory";
    // Recently Played, newest first: pacman's second launch came last, zaxxon is skipped, then
    // dkong, then galaga.
    EXPECT_EQ(titles(lists[2]), (std::vector<std::string>{"Pac-Man", "Donkey Kong", "galaga"}));
    EXPECT_EQ(lists[1].romName(0), "pacman");
    EXPECT_EQ(historyDirectories()[2].caption, "Recently Played");
}

TEST(HistoryListsTest, RecentlyPlayedHoldsTheFiftyNewest) {
    Catalogue catalogue;
    PlayHistory history;
    for (int n = 0; n < 60; ++n) {
        const std::string rom = "game" + std::to_string(n);
        catalogue.listFor(0).append(game(rom, rom));
        // Every game is launched at the same kNoon with 0 ms played, so only the order of the
        // launches separates them.
        history.countLaunch("MAME", rom, kNoon, milliseconds(0));
    }
    GameIndex games;
    games.rebuild(catalogue, 1);
    const auto lists = buildHistoryLists(history, games, catalogue.rows);
    // Newest first, game59 down to game10 is 50 games, so game0 to game9 fall off the list.
    ASSERT_EQ(lists[2].size(), kRecentlyPlayedLimit);
    EXPECT_EQ(lists[2].romName(0), "game59");
    EXPECT_EQ(lists[2].romName(49), "game10");
    // Most Played has no such limit and lists all 60.
    EXPECT_EQ(lists[1].size(), 60u);
}

} // namespace
} // namespace arv::frontend
