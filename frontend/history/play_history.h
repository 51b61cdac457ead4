// `PlayHistory`: what the front end remembers of the games played and marked, one entry per
// emulator and set name, and the profile-style text it keeps them in.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"

namespace arv::frontend {

inline constexpr const char* kPlayHistoryFileName = "playhistory.ini";
// The largest count the file takes back: 18 digits. Counts stop there.
inline constexpr long long kMaxPlayCount = 999'999'999'999'999'999;

struct PlayRecord {
    std::string emulator;
    std::string romName;
    long long launches = 0;
    // Unknown for a game never launched, or when the file's date could not be read.
    std::optional<LocalTime> lastPlayed;
    long long secondsPlayed = 0;
    bool favourite = false;
    // Lines of keys this program does not know, written back as they were read.
    std::vector<std::string> otherLines;
};

// A line of the file the reader could not take and left out; numbered from 1.
struct IgnoredLine {
    int number = 0;
    std::string text;
};

class PlayHistory final {
public:
    // The entries of a history file. A line that cannot be read (a bad value, garbage, a file
    // cut short) is left out and listed in `ignored`; the rest of its entry is kept. An entry
    // whose header cannot be read, or that names a game read before, is left out whole.
    static PlayHistory parse(std::string_view text, std::vector<IgnoredLine>* ignored = nullptr);
    // The whole file, entries in the order launches reached them, oldest first.
    std::string text() const;

    const PlayRecord* find(std::string_view emulator, std::string_view romName) const;
    // One more launch that ended at `when` after running `runTime`; the entry becomes the
    // newest played. The counts stop at kMaxPlayCount.
    void countLaunch(std::string_view emulator, std::string_view romName, const LocalTime& when,
                     std::chrono::milliseconds runTime);
    // Marks or unmarks the game; answers whether it is now a favourite.
    bool toggleFavourite(std::string_view emulator, std::string_view romName);

    // In launch order, oldest first; marked games never launched keep the place they were
    // marked at.
    const std::vector<PlayRecord>& entries() const { return m_entries; }

private:
    PlayRecord& entryFor(std::string_view emulator, std::string_view romName);

    std::vector<PlayRecord> m_entries;
};

// "MM/DD/YYYY HH:MM:SS", the form the history file keeps the time in.
std::string dateAndTimeText(const LocalTime& time);
std::optional<LocalTime> parseDateAndTime(std::string_view text);

} // namespace arv::frontend
