// A small additive synthesiser: notes of a few voices mixed into one mono track, saved as a
// 16-bit WAV file. The demo's effects and music are written with it note by note.
#pragma once

#include <string>
#include <vector>

namespace arv::demo {

enum class Voice { Sine, Chip, Bass, Bell };

class ToneTrack final {
public:
    static constexpr int kSampleRate = 44100;

    // Adds a note; times in seconds, volume 0..1.
    void note(double frequency, double start, double duration, double volume, Voice voice);
    double length() const { return static_cast<double>(m_samples.size()) / kSampleRate; }
    bool saveWav(const std::string& path) const;

private:
    std::vector<float> m_samples;
};

// The frequency of a MIDI note number (69 is A at 440 Hz).
double noteFrequency(int midiNote);

} // namespace arv::demo
