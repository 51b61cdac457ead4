// The sound of a video preview: an SDL audio device of its own, beside the mixer that plays
// music and effects, fed progressively by the decoder with 16-bit stereo samples.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

namespace arv::sdl {

class SdlVideoSound final {
public:
    static constexpr int kFrequency = 48000;
    static constexpr int kChannels = 2;

    // nullptr with `error` when no device opens. SDL's audio subsystem must be initialised.
    // Starts paused, so the first picture and the first sound can start together.
    static std::unique_ptr<SdlVideoSound> open(std::string* error = nullptr);
    ~SdlVideoSound();
    SdlVideoSound(const SdlVideoSound&) = delete;
    SdlVideoSound& operator=(const SdlVideoSound&) = delete;

    // Any thread may call these.
    void queue(const std::int16_t* samples, std::size_t frames);
    // How much queued sound has not been heard yet.
    int queuedMilliseconds() const;
    void setPaused(bool paused);

private:
    explicit SdlVideoSound(SDL_AudioDeviceID device) : m_device(device) {}

    SDL_AudioDeviceID m_device;
};

} // namespace arv::sdl
