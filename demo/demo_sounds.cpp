// The skin's sounds, synthesised: the start, command, pop and exit effects and a few pieces of
// background music, converted to MP3.
#include "demo/demo_sounds.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "demo/ffmpeg_command.h"
#include "demo/tone_synth.h"

namespace arv::demo {

namespace {

// Semitone offsets of the seven scale degrees above the root; degreeNote indexes them with a
// degree reduced to 0..6.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 16;

struct Piece {
    const char* file;
    int tonic; // MIDI note of the key's root, in the bass octave
    const std::array<int, 7>* scale;
    double beatsPerMinute;
    std::array<int, 4> chords; // scale degrees, 0-based
    std::uint32_t seed;
};

constexpr Piece kPieces[] = {
    {"attract-mode.mp3", 48, &kMajor, 120, {0, 5, 3, 4}, 7},
    {"high-score.mp3", 45, &kMinor, 100, {0, 3, 5, 4}, 11},
    {"insert-coin.mp3", 41, &kMajor, 132, {0, 3, 4, 3}, 23},
};

// A fixed sequence, so every run writes the same music.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_state(seed) {}
    // Steps the state with unsigned arithmetic, so it wraps modulo 2^32, then takes the upper
    // sixteen bits modulo `sides`; results fall in 0..sides-1, and `sides` must be positive.
    int roll(int sides) {
        m_state = m_state * 1664525U + 1013904223U;
        return static_cast<int>((m_state >> 16) % static_cast<std::uint32_t>(sides));
    }

private:
    std::uint32_t m_state;
};

int degreeNote(const Piece& piece, int degree) {
    // The octave is floored for negative degrees so the index stays in 0..6: with tonic 48 in
    // major, degree 9 gives octave 1, index 2 and note 48+12+4 = 64, while degree -1 gives octave
    // -1, index 6 and note 48-12+11 = 47.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return piece.tonic + 12 * octave +
           (*piece.scale)[static_cast<std::size_t>(degree - 7 * octave)];
}

void compose(const Piece& piece, ToneTrack& track) {
    const double beat = 60.0 / piece.beatsPerMinute;
    Dice dice(piece.seed);
    int melody = 14; // two octaves above the tonic
    for (int bar = 0; bar < kBars; ++bar) {
        const double barStart = bar * kBeatsPerBar * beat;
        // The last bar returns to the tonic chord whatever the progression says; the other bars
        // cycle through the four chords.
        const int chord = bar == kBars - 1 ? 0 : piece.chords[static_cast<std::size_t>(bar % 4)];
        for (int half = 0; half < 2; ++half) {
            track.note(noteFrequency(degreeNote(piece, chord)), barStart + half * 2 * beat,
                       2 * beat, 0.35, Voice::Bass);
        }
        for (int eighth = 0; eighth < 2 * kBeatsPerBar; ++eighth) {
            // Degrees chord+7, +9 and +11 in a 0,2,4,0,2,4,0,2 pattern give the chord's triad an
            // octave above the bass, one per eighth note.
            const int tone = chord + 7 + 2 * (eighth % 3);
            track.note(noteFrequency(degreeNote(piece, tone)), barStart + eighth * beat / 2,
                       beat / 2, 0.08, Voice::Chip);
        }
        if (bar == kBars - 1) {
            track.note(noteFrequency(degreeNote(piece, 14)), barStart, 4 * beat, 0.3, Voice::Bell);
            continue;
        }
        // Random one- or two-beat notes until the four beats are filled; a two-beat note begun on
        // the fourth beat sounds one beat into the next bar.
        for (int step = 0; step < kBeatsPerBar;) {
            const int length = dice.roll(3) == 0 ? 2 : 1;
            melody += dice.roll(5) - 2;
            // After a random step of -2 to +2 degrees, the melody is held between chord+9 and
            // chord+16, above the arpeggio.
            melody = std::clamp(melody, chord + 9, chord + 16);
            track.note(noteFrequency(degreeNote(piece, melody)), barStart + step * beat,
                       length * beat, 0.22, Voice::Bell);
            step += length;
        }
    }
}

struct Effect {
    const char* file;
    std::function<void(ToneTrack&)> write;
};

void arpeggio(ToneTrack& track, std::array<int, 4> notes, double step) {
    for (std::size_t index = 0; index < notes.size(); ++index) {
        // Each note lasts two steps, so it overlaps the next: with step 0.12 the notes start at 0,
        // 0.12, 0.24 and 0.36, and the last ends at 0.6 seconds.
        track.note(noteFrequency(notes[index]), step * static_cast<double>(index), step * 2, 0.4,
                   Voice::Chip);
    }
}

const Effect kEffects[] = {
    {"start.mp3",
     [](ToneTrack& t) {
         arpeggio(t, {60, 64, 67, 72}, 0.12);
     }},
    {"com.mp3",
     [](ToneTrack& t) {
         t.note(noteFrequency(76), 0, 0.08, 0.4, Voice::Chip);
         t.note(noteFrequency(83), 0.07, 0.12, 0.4, Voice::Chip);
     }},
    {"pop.mp3", [](ToneTrack& t) { t.note(noteFrequency(88), 0, 0.05, 0.3, Voice::Sine); }},
    {"end.mp3",
     [](ToneTrack& t) {
         arpeggio(t, {72, 67, 64, 60}, 0.15);
     }},
};

bool writeMp3(const ToneTrack& track, const std::string& path, std::string* error) {
    // The intermediate WAV sits beside the target and is removed whether or not the conversion
    // worked.
    const std::string wav = path + ".wav";
    if (!track.saveWav(wav)) {
        *error = "cannot write " + wav;
        return false;
    }
    const bool converted =
        convertWithFfmpeg(wav, path, {"-codec:a", "libmp3lame", "-q:a", "5"}, error);
    std::filesystem::remove(wav);
    return converted;
}

} // namespace

// Effects come first, then the pieces, and the first failure stops the run, so `music` holds only
// the pieces already written. `skinFolder` is joined to file names directly, so it has to end in a
// separator.
bool writeSounds(const std::string& skinFolder, std::vector<std::string>& music,
                 std::string* error) {
    for (const Effect& effect : kEffects) {
        ToneTrack track;
        effect.write(track);
        if (!writeMp3(track, skinFolder + effect.file, error)) {
            return false;
        }
    }
    for (const Piece& piece : kPieces) {
        ToneTrack track;
        compose(piece, track);
        if (!writeMp3(track, skinFolder + piece.file, error)) {
            return false;
        }
        music.emplace_back(piece.file);
    }
    return true;
}

} // namespace arv::demo
