// The play history at work: the launches counted, the favourites marked, the history file
// written whole after each change, and the history directories kept up to date.
#include "frontend/history/history_keeper.h"

#include <cstdio>
#include <iostream>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/list_page.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// The key matches GameIndex's key: emulator "mame" and rom "pacman" give "mame|pacman".
std::string favouriteKey(std::string_view emulator, std::string_view romName) {
    return std::string(emulator) + '|' + std::string(romName);
}

// "H:MM:SS".
std::string playingTimeText(long long seconds) {
    // 32 bytes hold any long long value. Hours are not padded or wrapped: 3725 seconds gives
    // "1:02:05", and 90000 gives "25:00:00".
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

// The last launch to the minute.
std::string lastPlayedText(const LocalTime& time) {
    // The text is cut to its first 16 characters; a shorter text is kept whole.
    return dateAndTimeText(time).substr(0, 16);
}

// A line of the file as a terminal can show it: other than printable ASCII as "?", a long
// line cut.
std::string shownLine(std::string_view line) {
    // The line is cut before bytes are replaced, so a multibyte character split at 60 still shows
    // as "?". A 70-character line becomes 60 characters plus "...", and each byte of a UTF-8
    // letter or a tab becomes "?".
    constexpr std::size_t kShownLength = 60;
    std::string shown(line.substr(0, kShownLength));
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        c = byte < 0x20 || byte >= 0x7f ? '?' : c;
    }
    return line.size() > kShownLength ? shown + "..." : shown;
}

// Each line left out, once, as the file is read: the next save writes the entries without it.
void reportIgnoredLines(const std::string& path, const std::vector<IgnoredLine>& ignored) {
    // At most ten lines are named. With 13 ignored lines, ten are printed and then "3 more lines".
    constexpr std::size_t kNamedLines = 10;
    for (std::size_t at = 0; at < ignored.size() && at < kNamedLines; ++at) {
        std::cerr << "Arvello: " << path << " line " << ignored[at].number
                  << " could not be read and is left out: " << shownLine(ignored[at].text) << "\n";
    }
    if (ignored.size() > kNamedLines) {
        std::cerr << "Arvello: " << path << ": " << ignored.size() - kNamedLines
                  << " more lines could not be read and are left out\n";
    }
    std::cerr << std::flush;
}

} // namespace

// Only references are kept here; the history file is not read until directoriesRead first runs
// with the setting on.
HistoryKeeper::HistoryKeeper(const Collaborators& with)
    : m_appDir(with.appDir), m_browsing(with.browsing), m_calendar(with.calendar),
      m_catalogue(with.catalogue), m_catalogueView(with.catalogueView), m_fs(with.fs),
      m_saveFailures(with.saveFailures), m_listPage(with.listPage), m_settings(with.settings) {}

bool HistoryKeeper::enabled() const {
    return m_settings.historyDirectories;
}

void HistoryKeeper::load() {
    const std::string path = joinPath(m_appDir, kPlayHistoryFileName);
    const auto text = m_fs.readFile(path);
    // The flag is set before the checks, so a file that fails to read is not retried on later
    // calls.
    m_loaded = true;
    // Writing over a file we could not read would lose every entry in it.
    m_unreadable = !text && m_fs.fileExists(path);
    if (m_unreadable) {
        std::cerr << "Arvello: cannot read " << path
                  << " (check its owner and permissions); it is left as it is and the games "
                     "played now are not saved in it\n"
                  << std::flush;
        return;
    }
    std::vector<IgnoredLine> ignored;
    // A missing file gives an empty text, which parses to an empty history rather than counting as
    // unreadable.
    m_history = PlayHistory::parse(text ? *text : std::string(), &ignored);
    reportIgnoredLines(path, ignored);
}

// The whole file replaces the old one, so a failed write leaves the old file as it was.
void HistoryKeeper::save() {
    if (m_unreadable) {
        return;
    }
    FileSystem& fs = m_fs;
    // The write's success and error text go to SaveFailures under kHistoryNotSaved.
    m_saveFailures.attempt(kHistoryNotSaved, [&](std::string* error) {
        return fs.writeFileAtomic(joinPath(m_appDir, kPlayHistoryFileName), m_history.text(),
                                  error);
    });
}

void HistoryKeeper::directoriesRead() {
    if (!enabled()) {
        return;
    }
    if (!m_loaded) {
        load();
    }
    Catalogue& catalogue = m_catalogue;
    // The count is taken before the history directories are appended, so with 5 directories from
    // dirs.ini the history ones are 5, 6 and 7. Only directories 0 to 4 are indexed, so the
    // history lists never index themselves.
    m_firstDirectory = static_cast<int>(catalogue.directories.size());
    m_games.rebuild(catalogue, m_firstDirectory);
    for (const VirtualDirectory& directory : historyDirectories()) {
        catalogue.directories.push_back(directory);
    }
    // With the first history directory at 5, lastDirectory becomes 5 + 3 - 1 = 7.
    m_browsing.lastDirectory = m_firstDirectory + kHistoryDirectoryCount - 1;
    refreshLists();
}

void HistoryKeeper::refreshLists() {
    // The favourite set is rebuilt from the entries even before the directories exist, so
    // isFavourite stays current.
    m_favourites.clear();
    for (const PlayRecord& entry : m_history.entries()) {
        if (entry.favourite) {
            m_favourites.insert(favouriteKey(entry.emulator, entry.romName));
        }
    }
    if (m_firstDirectory < 0) {
        return;
    }
    auto lists = buildHistoryLists(m_history, m_games, m_catalogue.rows);
    for (int k = 0; k < kHistoryDirectoryCount; ++k) {
        m_catalogue.listFor(m_firstDirectory + k) = std::move(lists[static_cast<std::size_t>(k)]);
    }
}

bool HistoryKeeper::showingHistory() const {
    const int current = m_browsing.selection.directory();
    return m_firstDirectory >= 0 && current >= m_firstDirectory &&
           current < m_firstDirectory + kHistoryDirectoryCount;
}

// The history directory on screen shows its new list with the same game highlighted, or the
// same place when the game left it.
void HistoryKeeper::showListAgain(const GameRecord& before) {
    const int current = m_browsing.selection.directory();
    Selection& selection = m_browsing.selection;
    // The old row is taken before the list is repopulated. If the game left the list, the same
    // place is kept, clamped to the last row. For example, row 4 of a list that now has 3 rows
    // becomes row 2, and an empty list gives row 0.
    const int place = selection.row();
    m_catalogueView.populateList();
    const DirectoryList& list = m_catalogue.list(current);
    int row = std::min(place, static_cast<int>(list.size()) - 1);
    for (std::size_t at = 0; at < list.size(); ++at) {
        // Column 5 is what is compared with the record's emulator.
        if (list.field(at, 5) == before.emulator && list.romName(at) == before.romName) {
            row = static_cast<int>(at);
            break;
        }
    }
    selection.setRow(std::max(row, 0));
    const GameRecord after = highlightedGame();
    // The same game on another row keeps its artwork and previews running.
    if (after.emulator != before.emulator || after.romName != before.romName) {
        // A different game means a full show; the same game needs only a redraw of the list.
        selection.show();
    } else {
        m_listPage.RefreshList();
    }
}

GameRecord HistoryKeeper::highlightedGame() const {
    const DirectoryList& list = m_catalogue.list(m_browsing.selection.directory());
    const int row = m_browsing.selection.row();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        // Row -1 or an empty list gives an empty record. Callers test romName for this.
        return {};
    }
    return list.record(static_cast<std::size_t>(row));
}

void HistoryKeeper::gamePlayed(const GameRecord& row, std::chrono::milliseconds runTime) {
    if (!enabled() || row.romName.empty()) {
        return;
    }
    m_history.countLaunch(row.emulator, row.romName, m_calendar.now(), runTime);
    save();
    // The highlighted game must be read before refreshLists replaces the lists; afterwards the row
    // could name another game.
    const GameRecord shown = highlightedGame();
    refreshLists();
    if (showingHistory()) {
        showListAgain(shown);
    }
}

void HistoryKeeper::toggleFavourite() {
    const GameRecord game = highlightedGame();
    if (!enabled() || game.romName.empty()) {
        return;
    }
    m_history.toggleFavourite(game.emulator, game.romName);
    save();
    refreshLists();
    if (showingHistory()) {
        showListAgain(game);
    } else {
        // Outside a history directory the list is only redrawn, so the game's mark changes.
        m_listPage.RefreshList();
    }
}

bool HistoryKeeper::isFavourite(int row) const {
    const DirectoryList& list = m_catalogue.list(m_browsing.selection.directory());
    // The check uses the list of the directory on screen. With history off, no row is marked.
    if (!enabled() || row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return false;
    }
    const auto at = static_cast<std::size_t>(row);
    return m_favourites.contains(favouriteKey(list.field(at, 5), list.romName(at)));
}

std::string HistoryKeeper::playedText(const GameRecord& game) const {
    const PlayRecord* entry = enabled() ? m_history.find(game.emulator, game.romName) : nullptr;
    // A favourite that was never launched has an entry with 0 launches, so it gets "" here.
    if (!entry || entry->launches == 0) {
        return {};
    }
    const std::string lastPlayed =
        entry->lastPlayed ? "\r\nLast Played:  " + lastPlayedText(*entry->lastPlayed) : "";
    // The last-played line is left out when there is no time. For 3 launches and 3725 seconds, the
    // result ends "Launches:  3", then the last-played line, then "Time Played:  1:02:05", with
    // each line led by CRLF.
    return "\r\n\r\nLaunches:  " + std::to_string(entry->launches) + lastPlayed +
           "\r\nTime Played:  " + playingTimeText(entry->secondsPlayed);
}

} // namespace arv::frontend
