// The sound of a video preview on an SDL audio device of its own.
#include "platform/sdl/sdl_video_sound.h"

namespace arv::sdl {

namespace {

constexpr int kBytesPerFrame = SdlVideoSound::kChannels * 2;

} // namespace

std::unique_ptr<SdlVideoSound> SdlVideoSound::open(std::string* error) {
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    // No callback: samples are queued, and SDL converts them to what the device takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    return std::unique_ptr<SdlVideoSound>(new SdlVideoSound(device));
}

SdlVideoSound::~SdlVideoSound() {
    SDL_CloseAudioDevice(m_device);
}

void SdlVideoSound::queue(const std::int16_t* samples, std::size_t frames) {
    SDL_QueueAudio(m_device, samples, static_cast<Uint32>(frames * kBytesPerFrame));
}

int SdlVideoSound::queuedMilliseconds() const {
    const Uint32 bytes = SDL_GetQueuedAudioSize(m_device);
    return static_cast<int>(static_cast<long long>(bytes) * 1000 / (kBytesPerFrame * kFrequency));
}

void SdlVideoSound::setPaused(bool paused) {
    SDL_PauseAudioDevice(m_device, paused ? 1 : 0);
}

} // namespace arv::sdl
