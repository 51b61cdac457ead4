// The history's directories: which games each shows and in what order.
#include "frontend/history/history_lists.h"

#include <algorithm>
#include <vector>

#include "common/text_compare.h"

namespace arv::frontend {

namespace {

// The key has the same emulator|romName form as favouriteKey in HistoryKeeper.
std::string gameKey(std::string_view emulator, std::string_view romName) {
    std::string key(emulator);
    key += '|';
    key += romName;
    return key;
}

struct Found {
    // This points into the history's entries, so it is valid only while that history is unchanged
    // during buildHistoryLists.
    const PlayRecord* entry;
    GameRecord row;
};

DirectoryList listOf(const std::vector<Found>& games, const std::shared_ptr<RowStore>& rows) {
    // The list is built on the shared row store, so the history lists reuse the catalogue's rows.
    DirectoryList list(rows);
    for (const Found& game : games) {
        list.append(game.row);
    }
    return list;
}

bool byTitle(const Found& a, const Found& b) {
    return lessIgnoreCase(a.row.description, b.row.description);
}

// More launches sort first, then more seconds played, then the title ignoring case. For example,
// two games with 5 launches each, at 100 s and 50 s, put the 100 s game first.
bool byPlay(const Found& a, const Found& b) {
    if (a.entry->launches != b.entry->launches) {
        return a.entry->launches > b.entry->launches;
    }
    if (a.entry->secondsPlayed != b.entry->secondsPlayed) {
        return a.entry->secondsPlayed > b.entry->secondsPlayed;
    }
    return byTitle(a, b);
}

} // namespace

const std::array<VirtualDirectory, kHistoryDirectoryCount>& historyDirectories() {
    // Built once, on the first call, and returned by reference after that.
    static const std::array<VirtualDirectory, kHistoryDirectoryCount> directories = {{
        {"favourites.png", "Favourites", 1},
        {"mostplayed.png", "Most Played", 1},
        {"recentlyplayed.png", "Recently Played", 1},
    }};
    return directories;
}

void GameIndex::rebuild(const Catalogue& catalogue, int directoryCount) {
    m_catalogue = &catalogue;
    m_places.clear();
    for (int directory = 0; directory < directoryCount; ++directory) {
        const DirectoryList& list = catalogue.list(directory);
        for (std::size_t row = 0; row < list.size(); ++row) {
            // try_emplace keeps the first directory and row where a game appears, so a game listed
            // in several directories resolves to the lowest one.
            m_places.try_emplace(gameKey(list.field(row, 5), list.romName(row)),
                                 Place{directory, row});
        }
    }
}

std::optional<GameRecord> GameIndex::find(std::string_view emulator,
                                          std::string_view romName) const {
    const auto found = m_places.find(gameKey(emulator, romName));
    // Before the first rebuild, and for any game the catalogue lacks, the result is nullopt.
    if (!m_catalogue || found == m_places.end()) {
        return std::nullopt;
    }
    return m_catalogue->list(found->second.directory).record(found->second.row);
}

std::array<DirectoryList, kHistoryDirectoryCount>
buildHistoryLists(const PlayHistory& history, const GameIndex& games,
                  const std::shared_ptr<RowStore>& rows) {
    std::vector<Found> favourites;
    std::vector<Found> played;
    for (const PlayRecord& entry : history.entries()) {
        auto row = games.find(entry.emulator, entry.romName);
        // History entries for games no longer in the catalogue are skipped, and they stay in the
        // history.
        if (!row) {
            continue;
        }
        if (entry.favourite) {
            // The record is copied here before the played branch moves it, so swapping these two
            // branches would give favourites a moved-from record.
            favourites.push_back({&entry, *row});
        }
        if (entry.launches > 0) {
            played.push_back({&entry, std::move(*row)});
        }
    }
    // The history keeps the newest launch last.
    std::vector<Found> recent(played.rbegin(), played.rend());
    recent.resize(std::min(recent.size(), kRecentlyPlayedLimit));
    std::stable_sort(favourites.begin(), favourites.end(), byTitle);
    std::stable_sort(played.begin(), played.end(), byPlay);
    return {listOf(favourites, rows), listOf(played, rows), listOf(recent, rows)};
}

} // namespace arv::frontend
