// A small additive synthesiser: notes of a few voices mixed into one mono track, saved as a
// 16-bit WAV file. The demo's effects and music are written with it note by note.
#include "demo/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace arv::demo {

namespace {

constexpr double kAttack = 0.005;
constexpr double kRelease = 0.03;

// One period of the voice at phase `t` (in cycles).
double waveform(Voice voice, double t) {
    const double angle = 2 * std::numbers::pi * t;
    switch (voice) {
    case Voice::Sine:
        return std::sin(angle);
    case Voice::Chip:
        return 0.6 * std::sin(angle) + 0.2 * std::sin(3 * angle) + 0.12 * std::sin(5 * angle);
    case Voice::Bass:
        return 0.8 * std::sin(angle) + 0.3 * std::sin(2 * angle);
    case Voice::Bell:
        return 0.6 * std::sin(angle) + 0.25 * std::sin(2.76 * angle) + 0.1 * std::sin(5.4 * angle);
    }
    return 0;
}

// Rises quickly, decays gently, and fades out at the end so notes never click.
double envelope(double time, double duration) {
    const double rise = std::min(1.0, time / kAttack);
    const double fall = std::min(1.0, (duration - time) / kRelease);
    return rise * std::max(0.0, fall) * std::exp(-2.5 * time / std::max(duration, 0.05));
}

void put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) {
        out.put(static_cast<char>((value >> (8 * index)) & 0xFF));
    }
}

} // namespace

double noteFrequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void ToneTrack::note(double frequency, double start, double duration, double volume, Voice voice) {
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(duration * kSampleRate);
    if (m_samples.size() < first + count) {
        m_samples.resize(first + count, 0.0F);
    }
    for (std::size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / kSampleRate;
        m_samples[first + index] += static_cast<float>(volume * envelope(time, duration) *
                                                       waveform(voice, frequency * time));
    }
}

bool ToneTrack::saveWav(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(m_samples.size() * 2);
    out.write("RIFF", 4);
    put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, 1, 2); // mono
    put(out, kSampleRate, 4);
    put(out, kSampleRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, dataBytes, 4);
    for (const float sample : m_samples) {
        const double clipped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(clipped * 32000)), 2);
    }
    return static_cast<bool>(out);
}

} // namespace arv::demo
