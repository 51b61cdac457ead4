// The play history at work: counts each launch that went well, marks favourites, keeps the
// history file, and keeps the three history directories after those of dirs.ini up to date.
// Everything here does nothing while HistoryDirectories is off.
#pragma once

#include <chrono>
#include <string>
#include <unordered_set>

#include "frontend/history/history_lists.h"
#include "frontend/history/play_history.h"
#include "platform/calendar.h"
#include "platform/file_system.h"
#include "shared/game_record.h"

namespace arv::frontend {

class SaveFailures;

class Catalogue;
class CatalogueView;
class ListPage;
struct BrowsingState;
struct Settings;

class HistoryKeeper final {
public:
    struct Collaborators {
        const std::string& appDir;
        BrowsingState& browsing;
        const Calendar& calendar;
        Catalogue& catalogue;
        CatalogueView& catalogueView;
        FileSystem& fs;
        SaveFailures& saveFailures;
        ListPage& listPage;
        const Settings& settings;
    };

    explicit HistoryKeeper(const Collaborators& with);

    // After dirs.ini's directories were read or rebuilt: the history directories follow them.
    // The history file is read the first time.
    void directoriesRead();
    // Counts a launch of `row` that went well, now, with the time the emulator ran.
    void gamePlayed(const GameRecord& row, std::chrono::milliseconds runTime);
    // Marks the highlighted game, or takes its mark away.
    void toggleFavourite();
    // Whether the game in this row of the shown directory is marked.
    bool isFavourite(int row) const;
    // The catalogue page's lines on the game's launches, or "" for a game never launched.
    std::string playedText(const GameRecord& game) const;

private:
    bool enabled() const;
    void load();
    void save();
    // New lists for the history directories.
    void refreshLists();
    // The history directory on screen shows its new list, the highlight on the game it was on.
    bool showingHistory() const;
    void showListAgain(const GameRecord& before);
    GameRecord highlightedGame() const;

    const std::string& m_appDir;
    BrowsingState& m_browsing;
    const Calendar& m_calendar;
    Catalogue& m_catalogue;
    CatalogueView& m_catalogueView;
    FileSystem& m_fs;
    SaveFailures& m_saveFailures;
    ListPage& m_listPage;
    const Settings& m_settings;
    PlayHistory m_history;
    bool m_loaded = false;
    // The file is there but could not be read: it is never written over.
    bool m_unreadable = false;
    GameIndex m_games;
    // The first history directory; -1 until dirs.ini was read.
    int m_firstDirectory = -1;
    std::unordered_set<std::string> m_favourites;
};

} // namespace arv::frontend
