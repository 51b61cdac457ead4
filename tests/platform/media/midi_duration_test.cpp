// The length of a MIDI file read from its events: tempo changes, time code, running status and
// every format, and damaged files with no length.
#include "platform/media/midi_duration.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/midi_file.h"

namespace arv::media {
namespace {

using test::bigEndian;
using test::bytes;
using test::kEndOfTrack;
using test::kOneQuarterNote;
using test::midiFile;

TEST(MidiDurationTest, LengthsFollowTempoAndTimeDivision) {
    const std::string slowTempo = bytes({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}); // 1 s a beat
    const std::string halfwayFaster = bytes({0x00, 0x90, 60, 100, 0x81, 0x70, 0xFF, 0x51, 0x03,
                                             0x03, 0xD0, 0x90, 0x81, 0x70, 0x80, 60, 0});
    // Running status: the second note-off reuses the first one's status byte.
    const std::string runningStatus =
        bytes({0x00, 0x90, 60, 100, 0x00, 64, 100, 0x83, 0x60, 0x80, 60, 0, 0x83, 0x60, 64, 0});
    struct Case {
        const char* name;
        std::string file;
        ui::Milliseconds expected;
    };
    const Case cases[] = {
        {"default tempo", midiFile(0, 480, {kOneQuarterNote + kEndOfTrack}), 500},
        {"tempo set", midiFile(0, 480, {slowTempo + kOneQuarterNote + kEndOfTrack}), 1000},
        // 240 ticks at 0.5 s a beat, then 240 at 0.25 s a beat.
        {"tempo change", midiFile(0, 480, {halfwayFaster + kEndOfTrack}), 375},
        {"running status", midiFile(0, 480, {runningStatus + kEndOfTrack}), 1000},
        {"longest track", midiFile(1, 480, {slowTempo + kEndOfTrack, kOneQuarterNote}), 1000},
        {"tracks in sequence", midiFile(2, 480, {kOneQuarterNote, kOneQuarterNote}), 1000},
        // 25 frames of 40 ticks: a tick is 1 ms whatever the tempo.
        {"time code", midiFile(0, 0xE728, {slowTempo + kOneQuarterNote + kEndOfTrack}), 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(looksLikeMidi(c.file));
        EXPECT_EQ(midiDuration(c.file), c.expected);
    }
}

TEST(MidiDurationTest, DamagedFilesHaveNoLength) {
    const std::string good = midiFile(0, 480, {kOneQuarterNote + kEndOfTrack});
    const std::string cases[] = {
        good.substr(0, good.size() - 3),            // track cut short
        midiFile(0, 480, {}),                       // no track
        midiFile(0, 0, {kOneQuarterNote}),          // no time division
        midiFile(0, 480, {bytes({0x00, 60, 100})}), // data before any status
        midiFile(0, 480, {bytes({0x80, 0x80, 0x80, 0x80, 0x01, 0x90, 60, 0})}), // delta too long
        "MThd" + bigEndian(4, 4) + bigEndian(0, 2) + bigEndian(1, 2),           // header too short
    };
    for (const std::string& file : cases) {
        EXPECT_EQ(midiDuration(file), std::nullopt);
    }
}

} // namespace
} // namespace arv::media
