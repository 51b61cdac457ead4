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

struct PlayRecord {
    std::string emulator;
    std::string romName;
    long long launches = 0;
    // Meaningful only once the game has been launched.
    LocalTime lastPlayed;
    long long secondsPlayed = 0;
    bool favourite = false;
};

class PlayHistory final {
public:
    // The entries of a history file. An entry with a line that cannot be read (a file cut
    // short, garbage) is left out whole; the others are kept.
    static PlayHistory parse(std::string_view text);
    // The whole file, entries in the order launches reached them, oldest first.
    std::string text() const;

    const PlayRecord* find(std::string_view emulator, std::string_view romName) const;
    // One more launch that ended at `when` after running `runTime`; the entry becomes the
    // newest played.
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
