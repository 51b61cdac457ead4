// The play history in memory and in its file: one section per game, named emulator "|" set
// name, with the launches, the last launch's date and time, the seconds played and the mark.
#include "frontend/history/play_history.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/text_compare.h"

namespace arv::frontend {

namespace {

// The file is written with CR LF line ends; parse strips a trailing CR from each line, so a file
// with LF alone reads the same.
constexpr std::string_view kLineEnd = "\r\n";
// readHeader splits at the first bar only, so "[a|b|c]" reads emulator "a" and set name "b|c".
constexpr char kKeySeparator = '|';
// parseDateAndTime rejects a clock at or past this many seconds, so "24:00:00" fails while
// "23:59:59" (86399) passes.
constexpr int kSecondsPerDay = 86400;

// Only digits, as the file writes its counts; nothing for anything else.
std::optional<long long> count(std::string_view text) {
    // At most 18 digits, so even kMaxPlayCount stays below the long long limit of about 9.2e18 and
    // from_chars cannot overflow; signs and blanks are refused, and leading zeros are accepted
    // ("007" gives 7).
    long long value = 0;
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Both names must match exactly, case included.
bool sameGame(const PlayRecord& entry, std::string_view emulator, std::string_view romName) {
    return entry.emulator == emulator && entry.romName == romName;
}

// Whether `line` is a "[emulator|set]" header; fills in the entry's names when it is.
bool readHeader(std::string_view line, PlayRecord& entry) {
    // For the one-character line "[" the length wraps to npos, which substr clamps to an empty
    // name; the checks below then reject it.
    const std::string_view name = line.substr(1, line.size() - 2);
    const std::size_t bar = name.find(kKeySeparator);
    // An empty emulator ("[|x]") or empty set name ("[x|]") is refused, as is a header missing its
    // closing bracket.
    if (!line.ends_with(']') || bar == std::string_view::npos || bar == 0 ||
        bar + 1 == name.size()) {
        return false;
    }
    entry.emulator = name.substr(0, bar);
    entry.romName = name.substr(bar + 1);
    return true;
}

// Nothing played, marked or kept from the file: nothing to remember.
bool holdsNothing(const PlayRecord& entry) {
    // toggleFavourite uses this to drop entries that unmarking leaves empty; an entry holding
    // unknown lines is kept.
    return entry.launches == 0 && !entry.favourite && entry.secondsPlayed == 0 &&
           !entry.lastPlayed && entry.otherLines.empty();
}

// Reads the file a line at a time. A line it cannot take is left out and noted, and the rest
// of its entry is still read, so one bad hand edit does not cost the whole entry.
class EntryReader final {
public:
    // With a null `ignored`, rejected lines are dropped without a note.
    EntryReader(std::vector<PlayRecord>& entries, std::vector<IgnoredLine>* ignored)
        : m_entries(entries), m_ignored(ignored) {}

    // Lines arrive trimmed and non-empty; any line starting with '[' is treated as a header, even
    // one that cannot be read.
    void read(int number, std::string_view line) {
        if (line.starts_with('[')) {
            begin(number, line);
        } else {
            take(number, line);
        }
    }

    // Keeps the entry read last.
    void finish() {
        // m_open is false before the first header and after a rejected one, so nothing is stored
        // then; called before each header and once at the end.
        if (m_open) {
            m_entries.push_back(std::move(m_entry));
        }
        m_open = false;
    }

private:
    // A header that cannot be read, or names a game read before, leaves out the lines under
    // it too, so they cannot change the entry before.
    void begin(int number, std::string_view line) {
        // The previous entry is stored first, so the duplicate check below also sees it.
        finish();
        m_entry = {};
        // Reads m_entry's names, so it must run after readHeader has filled them in; the && below
        // keeps that order.
        const auto known = [&](const PlayRecord& entry) {
            return sameGame(entry, m_entry.emulator, m_entry.romName);
        };
        // Example: a second "[mame|pacman]" section leaves m_open false, so its header and every
        // key line under it are noted as ignored and cannot change the first entry.
        m_open =
            readHeader(line, m_entry) && std::none_of(m_entries.begin(), m_entries.end(), known);
        if (!m_open) {
            ignore(number, line);
        }
    }

    void take(int number, std::string_view line) {
        // The key is the text before the first '='; a line with no '=' gets an empty key and is
        // ignored before its value is taken.
        const std::size_t equals = line.find('=');
        const std::string_view key = equals == std::string_view::npos
                                         ? std::string_view()
                                         : trimBlanks(line.substr(0, equals));
        // Key lines before any header, or under a rejected one, are ignored.
        if (!m_open || key.empty() || !takeValue(key, trimBlanks(line.substr(equals + 1)), line)) {
            ignore(number, line);
        }
    }

    // A value that cannot be read leaves the field as it was.
    bool takeValue(std::string_view key, std::string_view value, std::string_view line) {
        // Keys match ignoring case, so "launches=3" is read, but text() writes it back as
        // "Launches". When a key repeats, the last readable value wins.
        if (equalsIgnoreCase(key, "Launches") || equalsIgnoreCase(key, "TimePlayed")) {
            const auto number = count(value);
            if (number) {
                (equalsIgnoreCase(key, "Launches") ? m_entry.launches : m_entry.secondsPlayed) =
                    *number;
            }
            return number.has_value();
        }
        if (equalsIgnoreCase(key, "LastPlayed")) {
            const auto time = parseDateAndTime(value);
            if (time) {
                m_entry.lastPlayed = time;
            }
            return time.has_value();
        }
        if (equalsIgnoreCase(key, "Favourite")) {
            // Only exactly "0" or "1"; "yes" or "2" is ignored and the mark keeps its earlier
            // value.
            if (value == "0" || value == "1") {
                m_entry.favourite = value == "1";
                return true;
            }
            return false;
        }
        // Any other key keeps its whole trimmed line, which text() writes after the known keys.
        m_entry.otherLines.emplace_back(line);
        return true;
    }

    // `number` counts every line of the text, blank ones too, from 1.
    void ignore(int number, std::string_view line) {
        if (m_ignored != nullptr) {
            m_ignored->push_back({number, std::string(line)});
        }
    }

    std::vector<PlayRecord>& m_entries;
    std::vector<IgnoredLine>* m_ignored;
    // The entry of the section being read; stored by finish only when m_open.
    PlayRecord m_entry;
    bool m_open = false;
};

// Keeps the last two digits so the text fits the buffer: 7 gives "07".
std::string twoDigits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

} // namespace

// The clock is derived from the seconds of the day: 45296 gives 12:34:56 (45296 / 3600 = 12, 754 %
// 60 = 34, 45296 % 60 = 56).
std::string dateAndTimeText(const LocalTime& time) {
    const int second = time.secondOfDay;
    return monthDayYear(time.date) + " " + twoDigits(second / 3600) + ":" +
           twoDigits(second / 60 % 60) + ":" + twoDigits(second % 60);
}

std::optional<LocalTime> parseDateAndTime(std::string_view text) {
    // The date is everything before the first blank; the clock must then be exactly eight
    // characters with colons at positions 2 and 5.
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const auto date = parseMonthDayYear(text.substr(0, blank));
    const std::string_view clock = text.substr(blank + 1);
    if (!date || clock.size() != 8 || clock[2] != ':' || clock[5] != ':') {
        return std::nullopt;
    }
    const auto hours = count(clock.substr(0, 2));
    const auto minutes = count(clock.substr(3, 2));
    const auto seconds = count(clock.substr(6, 2));
    // Minutes and seconds must be below 60; hours are limited through the total below.
    if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) {
        return std::nullopt;
    }
    const long long second = *hours * 3600 + *minutes * 60 + *seconds;
    if (second >= kSecondsPerDay) {
        return std::nullopt;
    }
    return LocalTime{*date, static_cast<int>(second)};
}

PlayHistory PlayHistory::parse(std::string_view text, std::vector<IgnoredLine>* ignored) {
    PlayHistory history;
    EntryReader reader(history.m_entries, ignored);
    int number = 0;
    while (!text.empty()) {
        ++number;
        // A last line without '\n' is still read; a text ending in '\n' stops without an extra
        // empty line.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        line = trimBlanks(line);
        if (line.empty()) {
            continue;
        }
        reader.read(number, line);
    }
    // Stores the entry of the last section.
    reader.finish();
    return history;
}

// Launches, TimePlayed and Favourite are always written and LastPlayed only when known, so parse
// reads each entry back as it was.
std::string PlayHistory::text() const {
    std::string text;
    for (const PlayRecord& entry : m_entries) {
        text += "[" + entry.emulator + kKeySeparator + entry.romName + "]" + std::string(kLineEnd);
        text += "Launches=" + std::to_string(entry.launches) + std::string(kLineEnd);
        if (entry.lastPlayed) {
            text += "LastPlayed=" + dateAndTimeText(*entry.lastPlayed) + std::string(kLineEnd);
        }
        text += "TimePlayed=" + std::to_string(entry.secondsPlayed) + std::string(kLineEnd);
        text += std::string("Favourite=") + (entry.favourite ? "1" : "0") + std::string(kLineEnd);
        for (const std::string& line : entry.otherLines) {
            text += line + std::string(kLineEnd);
        }
    }
    return text;
}

// Linear search; the pointer goes stale when countLaunch or toggleFavourite changes the vector.
const PlayRecord* PlayHistory::find(std::string_view emulator, std::string_view romName) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const PlayRecord& e) {
        return sameGame(e, emulator, romName);
    });
    return found == m_entries.end() ? nullptr : &*found;
}

// Appends an empty entry when the game has none; the reference is into the vector and goes stale
// at its next change.
PlayRecord& PlayHistory::entryFor(std::string_view emulator, std::string_view romName) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const PlayRecord& e) {
        return sameGame(e, emulator, romName);
    });
    if (found != m_entries.end()) {
        return *found;
    }
    PlayRecord& entry = m_entries.emplace_back();
    entry.emulator = emulator;
    entry.romName = romName;
    return entry;
}

void PlayHistory::countLaunch(std::string_view emulator, std::string_view romName,
                              const LocalTime& when, std::chrono::milliseconds runTime) {
    // The entry is copied, every entry of the game is erased and the copy pushed at the end, so
    // the vector stays ordered by last launch, newest last.
    PlayRecord entry = entryFor(emulator, romName);
    std::erase_if(m_entries, [&](const PlayRecord& e) { return sameGame(e, emulator, romName); });
    // Clamping before adding keeps the count at kMaxPlayCount instead of overflowing.
    entry.launches = std::min(entry.launches, kMaxPlayCount - 1) + 1;
    entry.lastPlayed = when;
    // A negative run time counts as zero; the cast truncates, so 1999 ms adds one second.
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::max(runTime, std::chrono::milliseconds{0}))
                                  .count();
    // Compares with the room left instead of adding first, so the sum cannot overflow: with
    // kMaxPlayCount - 10 stored and 30 seconds run, the result is kMaxPlayCount.
    entry.secondsPlayed = seconds > kMaxPlayCount - entry.secondsPlayed
                              ? kMaxPlayCount
                              : entry.secondsPlayed + seconds;
    m_entries.push_back(std::move(entry));
}

bool PlayHistory::toggleFavourite(std::string_view emulator, std::string_view romName) {
    // May append a new entry for a game never launched or marked.
    PlayRecord& entry = entryFor(emulator, romName);
    entry.favourite = !entry.favourite;
    // Taken before the erase, which may remove the entry and invalidates the reference.
    const bool favourite = entry.favourite;
    // Removes every empty entry, not only this one: unmarking a game never launched drops it, and
    // so does a header read with no lines under it.
    std::erase_if(m_entries, holdsNothing);
    return favourite;
}

} // namespace arv::frontend
