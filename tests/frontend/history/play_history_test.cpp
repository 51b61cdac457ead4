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

const LocalTime kNoon{{2026, 6, 15}, 12 * 3600 + 5 * 60 + 9};

const std::string kTwoGames = "[MAME|pacman]\r\nLaunches=2\r\nLastPlayed=06/14/2026 20:00:00\r\n"
                              "TimePlayed=300\r\nFavourite=0\r\n"
                              "[MAME|galaga]\r\nLaunches=0\r\nTimePlayed=0\r\nFavourite=1\r\n";

TEST(PlayHistoryTest, ALaunchCountsOnceWithItsTimeAndBecomesTheNewest) {
    PlayHistory history = PlayHistory::parse(kTwoGames);
    history.countLaunch("MAME", "galaga", kNoon, milliseconds(90'999));

    ASSERT_EQ(history.entries().size(), 2u);
    const PlayRecord& galaga = history.entries().back();
    EXPECT_EQ(galaga.romName, "galaga") << "the newest launch is last";
    EXPECT_EQ(galaga.launches, 1);
    EXPECT_EQ(galaga.secondsPlayed, 90);
    EXPECT_TRUE(galaga.favourite);
    EXPECT_EQ(history.text(), "[MAME|pacman]\r\nLaunches=2\r\nLastPlayed=06/14/2026 20:00:00\r\n"
                              "TimePlayed=300\r\nFavourite=0\r\n"
                              "[MAME|galaga]\r\nLaunches=1\r\nLastPlayed=06/15/2026 12:05:09\r\n"
                              "TimePlayed=90\r\nFavourite=1\r\n");
    EXPECT_EQ(PlayHistory::parse(history.text()).text(), history.text()) << "read back the same";
}

TEST(PlayHistoryTest, ASecondToggleTakesTheMarkAwayAndForgetsAGameNeverPlayed) {
    PlayHistory history = PlayHistory::parse(kTwoGames);
    EXPECT_TRUE(history.toggleFavourite("MAME", "pacman"));
    EXPECT_TRUE(history.find("MAME", "pacman")->favourite);
    EXPECT_FALSE(history.toggleFavourite("MAME", "pacman"));
    EXPECT_FALSE(history.find("MAME", "pacman")->favourite);
    EXPECT_EQ(history.find("MAME", "pacman")->launches, 2) << "the launches stay";

    EXPECT_FALSE(history.toggleFavourite("MAME", "galaga"));
    EXPECT_EQ(history.find("MAME", "galaga"), nullptr);
    EXPECT_TRUE(history.toggleFavourite("Snes", "galaga"));
    EXPECT_EQ(history.find("MAME", "galaga"), nullptr) << "keyed by emulator and set together";
}

TEST(PlayHistoryTest, BrokenEntriesReadAsEmptyAndTheRestIsKept) {
    const std::string good = "[MAME|dkong]\r\nLaunches=4\r\nLastPlayed=06/01/2026 10:00:00\r\n"
                             "TimePlayed=60\r\nFavourite=1\r\n";
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {"cut in a value", good + "[MAME|pacman]\r\nLaunches=3\r\nLastPlayed=06/15/20", {"dkong"}},
        {"cut in a key", good + "[MAME|pacman]\r\nLaunches=3\r\nTimePl", {"dkong"}},
        {"cut in a header, lines after it", good + "[MAME|pac\r\nLaunches=9\r\n", {"dkong"}},
        {"cut before the file's first entry ends", "[MAME|pac", {}},
        {"garbage in an entry", "[MAME|pacman]\r\nLaunches=x3\r\n" + good, {"dkong"}},
        {"binary garbage", std::string("\0\xff\x01[]=\x80\n", 8) + good, {"dkong"}},
        {"a header without a set name", "[MAME]\r\nLaunches=1\r\n" + good, {"dkong"}},
        {"a bad date", good + "[MAME|pacman]\r\nLastPlayed=02/30/2026 10:00:00\r\n", {"dkong"}},
        {"a game twice", good + "[MAME|dkong]\r\nLaunches=1\r\n", {"dkong"}},
        {"LF line ends and blanks",
         "[MAME|dkong]\nLaunches = 4\n\n[MAME|pacman]\nLaunches=1\n",
         {"dkong", "pacman"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlayHistory history = PlayHistory::parse(c.text);
        std::vector<std::string> kept;
        for (const PlayRecord& entry : history.entries()) {
            kept.push_back(entry.romName);
        }
        EXPECT_EQ(kept, c.kept);
    }
    const PlayRecord dkong = PlayHistory::parse(good).entries().at(0);
    EXPECT_EQ(dkong.launches, 4);
    EXPECT_EQ(dkong.secondsPlayed, 60);
    EXPECT_TRUE(dkong.favourite);
    EXPECT_EQ(dateAndTimeText(dkong.lastPlayed), "06/01/2026 10:00:00");
}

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
    games.rebuild(catalogue, 1);

    PlayHistory history;
    history.countLaunch("MAME", "pacman", kNoon, milliseconds(10'000));
    history.countLaunch("MAME", "galaga", kNoon, milliseconds(50'000));
    history.countLaunch("MAME", "dkong", kNoon, milliseconds(10'000));
    history.countLaunch("MAME", "zaxxon", kNoon, milliseconds(10'000));
    history.countLaunch("MAME", "pacman", kNoon, milliseconds(1'000));
    history.toggleFavourite("MAME", "pacman");
    history.toggleFavourite("MAME", "galaga");
    history.toggleFavourite("MAME", "mspacman");

    const auto lists = buildHistoryLists(history, games, catalogue.rows);
    const auto titles = [](const DirectoryList& list) {
        std::vector<std::string> shown;
        for (std::size_t row = 0; row < list.size(); ++row) {
            shown.emplace_back(list.description(row));
        }
        return shown;
    };
    EXPECT_EQ(titles(lists[0]), (std::vector<std::string>{"galaga", "Ms. Pac-Man", "Pac-Man"}));
    EXPECT_EQ(titles(lists[1]), (std::vector<std::string>{"Pac-Man", "galaga", "Donkey Kong"}))
        << "launches, then time played, then title; zaxxon is in no indexed directory";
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
        history.countLaunch("MAME", rom, kNoon, milliseconds(0));
    }
    GameIndex games;
    games.rebuild(catalogue, 1);
    const auto lists = buildHistoryLists(history, games, catalogue.rows);
    ASSERT_EQ(lists[2].size(), kRecentlyPlayedLimit);
    EXPECT_EQ(lists[2].romName(0), "game59");
    EXPECT_EQ(lists[2].romName(49), "game10");
    EXPECT_EQ(lists[1].size(), 60u);
}

} // namespace
} // namespace arv::frontend
