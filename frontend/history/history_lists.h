// The three directories the play history adds after those of dirs.ini, and their lists, made
// from the rows those directories already hold.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frontend/catalogue/catalogue.h"
#include "frontend/history/play_history.h"

namespace arv::frontend {

inline constexpr int kHistoryDirectoryCount = 3;
inline constexpr std::size_t kRecentlyPlayedLimit = 50;

// "Favourites", "Most Played" and "Recently Played", with their logos, in that order.
const std::array<VirtualDirectory, kHistoryDirectoryCount>& historyDirectories();

// Where each game of the first directories of a catalogue is found first, so the history's
// lists take the rows the browser already shows, before the first rescan too.
class GameIndex final {
public:
    // Indexes directories 0 .. directoryCount - 1 of `catalogue`, which must outlive it.
    void rebuild(const Catalogue& catalogue, int directoryCount);
    // The row of this game in the indexed directories; nothing for a game none of them holds.
    std::optional<GameRecord> find(std::string_view emulator, std::string_view romName) const;

private:
    struct Place {
        int directory = 0;
        std::size_t row = 0;
    };
    const Catalogue* m_catalogue = nullptr;
    std::unordered_map<std::string, Place> m_places;
};

// Favourites by title; most played by launches, then time played, then title; recently
// played newest first, at most kRecentlyPlayedLimit. Games the index cannot find are left
// out. The lists keep their rows in `rows`.
std::array<DirectoryList, kHistoryDirectoryCount>
buildHistoryLists(const PlayHistory& history, const GameIndex& games,
                  const std::shared_ptr<RowStore>& rows);

} // namespace arv::frontend
