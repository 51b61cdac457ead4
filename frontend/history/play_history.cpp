// The play history in memory and in its file: one section per game, named emulator "|" set
// name, with the launches, the last launch's date and time, the seconds played and the mark.
#include "frontend/history/play_history.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/text_compare.h"

namespace arv::frontend {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kKeySeparator = '|';
constexpr int kSecondsPerDay = 86400;

// Only digits, as the file writes its counts; nothing for anything else.
std::optional<long long> count(std::string_view text) {
    long long value = 0;
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool sameGame(const PlayRecord& entry, std::string_view emulator, std::string_view romName) {
    return entry.emulator == emulator && entry.romName == romName;
}

// Reads one entry's lines; a line it cannot take breaks the entry.
class EntryReader final {
public:
    explicit EntryReader(std::vector<PlayRecord>& entries) : m_entries(entries) {}

    // A "[emulator|set]" line begins a new entry; a broken header begins a broken one, so
    // the lines under it cannot change the entry before.
    void begin(std::string_view line) {
        finish();
        m_open = true;
        m_broken = false;
        m_entry = {};
        const std::string_view name = line.substr(1, line.size() - 2);
        const std::size_t bar = name.find(kKeySeparator);
        if (!line.ends_with(']') || bar == std::string_view::npos || bar == 0 ||
            bar + 1 == name.size()) {
            m_broken = true;
            return;
        }
        m_entry.emulator = name.substr(0, bar);
        m_entry.romName = name.substr(bar + 1);
    }

    void take(std::string_view line) {
        const std::size_t equals = line.find('=');
        if (!m_open || equals == std::string_view::npos ||
            !takeValue(trimBlanks(line.substr(0, equals)), trimBlanks(line.substr(equals + 1)))) {
            m_broken = true;
        }
    }

    // Keeps the entry read last when it is whole and names a game not read before.
    void finish() {
        const auto known = [&](const PlayRecord& entry) {
            return sameGame(entry, m_entry.emulator, m_entry.romName);
        };
        if (m_open && !m_broken && std::none_of(m_entries.begin(), m_entries.end(), known)) {
            m_entries.push_back(std::move(m_entry));
        }
        m_open = false;
    }

private:
    bool takeValue(std::string_view key, std::string_view value) {
        if (equalsIgnoreCase(key, "Launches") || equalsIgnoreCase(key, "TimePlayed")) {
            const auto number = count(value);
            (equalsIgnoreCase(key, "Launches") ? m_entry.launches : m_entry.secondsPlayed) =
                number.value_or(0);
            return number.has_value();
        }
        if (equalsIgnoreCase(key, "LastPlayed")) {
            const auto time = parseDateAndTime(value);
            m_entry.lastPlayed = time.value_or(LocalTime{});
            return time.has_value();
        }
        if (equalsIgnoreCase(key, "Favourite") && (value == "0" || value == "1")) {
            m_entry.favourite = value == "1";
            return true;
        }
        return false;
    }

    std::vector<PlayRecord>& m_entries;
    PlayRecord m_entry;
    bool m_open = false;
    bool m_broken = false;
};

std::string twoDigits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

} // namespace

std::string dateAndTimeText(const LocalTime& time) {
    const int second = time.secondOfDay;
    return monthDayYear(time.date) + " " + twoDigits(second / 3600) + ":" +
           twoDigits(second / 60 % 60) + ":" + twoDigits(second % 60);
}

std::optional<LocalTime> parseDateAndTime(std::string_view text) {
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
    if (!hours || !minutes || !seconds || *minutes >= 60 || *seconds >= 60) {
        return std::nullopt;
    }
    const long long second = *hours * 3600 + *minutes * 60 + *seconds;
    if (second >= kSecondsPerDay) {
        return std::nullopt;
    }
    return LocalTime{*date, static_cast<int>(second)};
}

PlayHistory PlayHistory::parse(std::string_view text) {
    PlayHistory history;
    EntryReader reader(history.m_entries);
    while (!text.empty()) {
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
        if (line.starts_with('[')) {
            reader.begin(line);
        } else {
            reader.take(line);
        }
    }
    reader.finish();
    return history;
}

std::string PlayHistory::text() const {
    std::string text;
    for (const PlayRecord& entry : m_entries) {
        text += "[" + entry.emulator + kKeySeparator + entry.romName + "]" + std::string(kLineEnd);
        text += "Launches=" + std::to_string(entry.launches) + std::string(kLineEnd);
        if (entry.launches > 0) {
            text += "LastPlayed=" + dateAndTimeText(entry.lastPlayed) + std::string(kLineEnd);
        }
        text += "TimePlayed=" + std::to_string(entry.secondsPlayed) + std::string(kLineEnd);
        text += std::string("Favourite=") + (entry.favourite ? "1" : "0") + std::string(kLineEnd);
    }
    return text;
}

const PlayRecord* PlayHistory::find(std::string_view emulator, std::string_view romName) const {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&](const PlayRecord& e) {
        return sameGame(e, emulator, romName);
    });
    return found == m_entries.end() ? nullptr : &*found;
}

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
    PlayRecord entry = entryFor(emulator, romName);
    std::erase_if(m_entries, [&](const PlayRecord& e) { return sameGame(e, emulator, romName); });
    ++entry.launches;
    entry.lastPlayed = when;
    entry.secondsPlayed += std::chrono::duration_cast<std::chrono::seconds>(
                               std::max(runTime, std::chrono::milliseconds{0}))
                               .count();
    m_entries.push_back(std::move(entry));
}

bool PlayHistory::toggleFavourite(std::string_view emulator, std::string_view romName) {
    PlayRecord& entry = entryFor(emulator, romName);
    entry.favourite = !entry.favourite;
    const bool favourite = entry.favourite;
    // A game neither played nor marked has nothing left to remember.
    std::erase_if(m_entries, [](const PlayRecord& e) { return e.launches == 0 && !e.favourite; });
    return favourite;
}

} // namespace arv::frontend
