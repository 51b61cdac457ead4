// Standard MIDI files written byte by byte, for the players' and probes' tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace arv::test {

inline std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) {
        out += static_cast<char>(value);
    }
    return out;
}

// A header of this format and time division, then one track of each of `tracks` events.
inline std::string midiFile(int format, int division, const std::vector<std::string>& tracks) {
    std::string file = "MThd" + bigEndian(6, 4) + bigEndian(format, 2) +
                       bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                       bigEndian(division, 2);
    for (const std::string& events : tracks) {
        file += "MTrk" + bigEndian(static_cast<std::uint32_t>(events.size()), 4) + events;
    }
    return file;
}

inline const std::string kEndOfTrack = bytes({0x00, 0xFF, 0x2F, 0x00});
// Middle C on at once, off 480 ticks (one quarter note, 0x83 0x60) later.
inline const std::string kOneQuarterNote = bytes({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0});

} // namespace arv::test
