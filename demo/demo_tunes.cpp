// Two short tunes of our own as format-0 MIDI files: a bright waltz in C major on a music box,
// and a slow tune in D minor on an organ over a walking bass.
#include "demo/demo_tunes.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <vector>

namespace arv::demo {

namespace {

// Ticks per quarter note: this is the division written in the file header and the unit of every
// event time, so one beat of a Note is 480 ticks.
constexpr int kTicksPerQuarter = 480;

struct Note {
    int pitch;    // MIDI note number; 0 for a rest
    double beats; // length in quarter notes
};

struct Tune {
    const char* file;
    int microsecondsPerQuarter;
    int melodyProgram;
    int bassProgram;
    std::vector<Note> melody;
    std::vector<Note> bass;
};

// Most significant byte first: bigEndian(480, 2) gives 0x01 0xE0.
std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFFU);
    }
    return out;
}

// Builds a MIDI variable-length quantity: seven bits per byte, most significant group first, with
// the high bit set on every byte but the last; 480 becomes 0x83 0x60.
std::string variableLength(std::uint32_t value) {
    std::string out(1, static_cast<char>(value & 0x7FU));
    while ((value >>= 7) != 0) {
        out.insert(out.begin(), static_cast<char>(0x80U | (value & 0x7FU)));
    }
    return out;
}

// `tick` is absolute here; trackOf turns it into deltas only after sorting.
struct Event {
    std::uint32_t tick;
    std::string bytes;
};

void addVoice(std::vector<Event>& events, const std::vector<Note>& notes, int channel,
              int velocity) {
    std::uint32_t tick = 0;
    for (const Note& note : notes) {
        // Fractional beats are truncated to whole ticks, and each note starts where the previous
        // one's full length ended, rests included.
        const auto length = static_cast<std::uint32_t>(note.beats * kTicksPerQuarter);
        if (note.pitch > 0) {
            const std::string on{static_cast<char>(0x90 | channel), static_cast<char>(note.pitch),
                                 static_cast<char>(velocity)};
            const std::string off{static_cast<char>(0x80 | channel), static_cast<char>(note.pitch),
                                  0};
            events.push_back({tick, on});
            // The note-off, with velocity 0, comes one tick before the note's full length.
            events.push_back({tick + length - 1, off});
        }
        tick += length;
    }
}

std::string trackOf(const Tune& tune) {
    // A tempo meta event (microseconds per quarter in three bytes) and program changes for channel
    // 0, the melody, and channel 1, the bass, all at tick 0.
    std::vector<Event> events{
        {0, "\xFF\x51\x03" + bigEndian(static_cast<std::uint32_t>(tune.microsecondsPerQuarter), 3)},
        {0, std::string{static_cast<char>(0xC0), static_cast<char>(tune.melodyProgram)}},
        {0, std::string{static_cast<char>(0xC1), static_cast<char>(tune.bassProgram)}}};
    addVoice(events, tune.melody, 0, 100);
    addVoice(events, tune.bass, 1, 80);
    // Merges the two voices by time; the stable sort keeps same-tick events in insertion order, so
    // the setup events stay ahead of the first notes. Sorting has to come before the delta step,
    // where `event.tick - last` would otherwise wrap.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    std::string track;
    std::uint32_t last = 0;
    for (const Event& event : events) {
        track += variableLength(event.tick - last) + event.bytes;
        last = event.tick;
    }
    // End-of-track meta event; its zero length byte is appended as a std::string because a NUL
    // inside the literal would end the string there.
    return track + variableLength(0) + "\xFF\x2F" + std::string(1, '\0');
}

bool writeTune(const std::string& path, const Tune& tune) {
    const std::string track = trackOf(tune);
    std::ofstream file(path, std::ios::binary);
    // Header chunk of length 6: format 0, one track, 480 ticks per quarter; then the track chunk
    // with its byte count and bytes.
    file << "MThd" << bigEndian(6, 4) << bigEndian(0, 2) << bigEndian(1, 2)
         << bigEndian(kTicksPerQuarter, 2) << "MTrk"
         << bigEndian(static_cast<std::uint32_t>(track.size()), 4) << track;
    return static_cast<bool>(file);
}

// The December waltz: three beats a bar, music box over a plucked bass.
Tune decemberTune() {
    // 500000 microseconds per quarter is 120 beats per minute; melody and bass both add up to 42
    // beats, fourteen bars of three.
    return {"decryption.enc",
            500000,
            10,
            32,
            {{67, 1}, {72, 1}, {76, 1}, {74, 2}, {72, 1}, {71, 1}, {72, 1}, {74, 1},
             {76, 3}, {77, 1}, {76, 1}, {74, 1}, {72, 2}, {69, 1}, {71, 1}, {72, 1},
             {74, 1}, {67, 3}, {67, 1}, {72, 1}, {76, 1}, {79, 2}, {77, 1}, {76, 1},
             {74, 1}, {72, 1}, {69, 3}, {71, 1}, {74, 1}, {72, 1}, {72, 3}},
            {{48, 3},
             {55, 3},
             {53, 3},
             {48, 3},
             {53, 3},
             {50, 3},
             {43, 3},
             {43, 3},
             {48, 3},
             {52, 3},
             {53, 3},
             {45, 3},
             {43, 3},
             {48, 3}}};
}

// The October tune: slow, minor, an organ over a creeping bass.
Tune octoberTune() {
    // 700000 microseconds per quarter is about 86 beats per minute.
    return {"encryption.dec",
            700000,
            19,
            33,
            {{62, 1}, {65, 1}, {69, 2}, {68, 1}, {65, 1}, {62, 2}, {61, 1}, {64, 1},
             {67, 2}, {65, 1}, {64, 1}, {62, 2}, {70, 1}, {69, 1}, {65, 1}, {62, 1},
             {64, 1}, {61, 1}, {57, 2}, {62, 1}, {65, 1}, {69, 1}, {74, 1}, {73, 4}},
            {{38, 2},
             {41, 2},
             {38, 2},
             {37, 2},
             {33, 2},
             {37, 2},
             {38, 2},
             {34, 2},
             {33, 2},
             {33, 2},
             {38, 2},
             {37, 4}}};
}

} // namespace

// `appDir` is joined directly to each file name, so it must end in a separator; the first file
// that fails stops the loop.
bool writeHolidayTunes(const std::string& appDir, std::string* error) {
    for (const Tune& tune : {decemberTune(), octoberTune()}) {
        if (!writeTune(appDir + tune.file, tune)) {
            *error = "cannot write " + appDir + tune.file;
            return false;
        }
    }
    return true;
}

} // namespace arv::demo
