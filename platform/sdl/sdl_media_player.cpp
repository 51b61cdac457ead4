// SDL_mixer behind the media-player interface. The end of a file is noticed by polling on the
// event loop, so state changes arrive on the user-interface thread like every other event.
#include "platform/sdl/sdl_media_player.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/media/midi_duration.h"

namespace arv::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkSize = 2048;
constexpr ui::Milliseconds kPollInterval = 20;
constexpr std::size_t kHeaderBytes = 4;
// Where Debian's General MIDI sound font lives; FluidSynth uses it for MIDI files.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

int mixerVolume(int hundredthsOfDecibel) {
    if (hundredthsOfDecibel >= 0) {
        return MIX_MAX_VOLUME;
    }
    const double amplitude = std::pow(10.0, hundredthsOfDecibel / 2000.0);
    return std::clamp(static_cast<int>(std::lround(amplitude * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// The first bytes of a file; empty when it cannot be read.
std::string leadingBytes(SDL_RWops* file) {
    std::string bytes(kHeaderBytes, '\0');
    bytes.resize(SDL_RWread(file, bytes.data(), 1, bytes.size()));
    return bytes;
}

// MIDI plays on the music stream and ends with its last event: the synthesiser would
// otherwise go on for seconds with its release and reverb tail.
// Its playing time; nullopt when the file has no end.
std::optional<ui::Milliseconds> midiLength(SDL_RWops* file) {
    std::string bytes;
    const Sint64 size = SDL_RWsize(file);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        SDL_RWseek(file, 0, RW_SEEK_SET);
        bytes.resize(SDL_RWread(file, bytes.data(), 1, bytes.size()));
    }
    return media::midiDuration(bytes);
}

// An ID3 tag or an MPEG audio frame header.
bool looksLikeMp3(const std::string& head) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(head[at]); };
    return head.size() >= 3 &&
           (head.compare(0, 3, "ID3") == 0 || (byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0));
}

enum class FileKind { Sample, Mp3, Midi };

struct Examined {
    FileKind kind = FileKind::Sample;
    std::optional<ui::Milliseconds> midiLength;
};

// What a file holds, from its first bytes; MIDI without an end counts as a sample.
Examined examine(const std::string& hostPath) {
    SDL_RWops* file = SDL_RWFromFile(hostPath.c_str(), "rb");
    if (file == nullptr) {
        return {};
    }
    const std::string head = leadingBytes(file);
    Examined examined;
    if (media::looksLikeMidi(head)) {
        if (const auto length = midiLength(file)) {
            examined = {FileKind::Midi, length};
        }
    } else if (looksLikeMp3(head)) {
        examined.kind = FileKind::Mp3;
    }
    SDL_RWclose(file);
    return examined;
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) {
            *error = SDL_GetError();
        }
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    // The program's sound font wins unless the user forces their own with
    // SDL_FORCE_SOUNDFONTS=1 and SDL_SOUNDFONTS.
    if (SDL_RWops* font = SDL_RWFromFile(kSoundFont, "rb")) {
        SDL_RWclose(font);
        Mix_SetSoundFonts(kSoundFont);
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
        if (error) {
            *error = Mix_GetError();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::allocateChannel() {
    Mix_AllocateChannels(++m_channels);
    return m_channels - 1;
}

SdlMediaPlayer::SdlMediaPlayer(SdlAudio& audio, ui::EventLoop& loop, PathMapper toHostPath)
    : m_audio(audio), m_loop(loop), m_toHostPath(std::move(toHostPath)),
      m_channel(audio.allocateChannel()) {}

SdlMediaPlayer::~SdlMediaPlayer() {
    unload();
}

void SdlMediaPlayer::setFileName(const std::string& path) {
    unload();
    if (path.empty()) {
        return;
    }
    // A file that cannot be opened leaves the name empty; callers read that as "nothing to
    // play or wait for".
    const std::string hostPath = m_toHostPath(path);
    const Examined examined = examine(hostPath);
    if (examined.kind == FileKind::Sample) {
        m_chunk = Mix_LoadWAV(hostPath.c_str());
    } else {
        m_music = Mix_LoadMUS(hostPath.c_str());
        m_midiLength = examined.midiLength;
    }
    if (m_chunk != nullptr || m_music != nullptr) {
        m_fileName = path;
        m_hostPath = hostPath;
    }
}

void SdlMediaPlayer::unload() {
    cancelPoll();
    halt();
    m_state = media::PlayState::Stopped;
    m_startSeconds = 0;
    m_fileName.clear();
    m_hostPath.clear();
    m_midiLength.reset();
    if (m_chunk != nullptr) {
        Mix_FreeChunk(m_chunk);
        m_chunk = nullptr;
    }
    if (m_music != nullptr) {
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
}

void SdlMediaPlayer::play() {
    if (m_fileName.empty() || m_state == media::PlayState::Playing) {
        return;
    }
    const bool onStream = m_music != nullptr && (m_midiLength || !streamTakenByAnother());
    if (!(onStream ? startStream() : startChunk())) {
        return;
    }
    m_playedFrom = m_loop.clock().now() - static_cast<ui::Milliseconds>(m_startSeconds * 1000);
    schedulePoll();
    changeState(media::PlayState::Playing);
}

bool SdlMediaPlayer::streamTakenByAnother() const {
    return m_audio.m_musicOwner != nullptr && m_audio.m_musicOwner != this &&
           Mix_PlayingMusic() != 0;
}

bool SdlMediaPlayer::startStream() {
    applyVolume();
    if (Mix_PlayMusic(m_music, 0) != 0) {
        return false;
    }
    m_audio.m_musicOwner = this;
    applyVolume();
    if (m_startSeconds > 0) {
        Mix_SetMusicPosition(m_startSeconds);
    }
    return true;
}

// Samples can only start from the beginning.
bool SdlMediaPlayer::startChunk() {
    if (m_chunk == nullptr) {
        m_chunk = Mix_LoadWAV(m_hostPath.c_str());
    }
    applyVolume();
    return m_chunk != nullptr && Mix_PlayChannel(m_channel, m_chunk, 0) >= 0;
}

void SdlMediaPlayer::stop() {
    cancelPoll();
    halt();
    m_startSeconds = 0;
    if (m_state == media::PlayState::Playing) {
        changeState(media::PlayState::Stopped);
    }
}

bool SdlMediaPlayer::sounding() const {
    if (m_audio.m_musicOwner == this) {
        return Mix_PlayingMusic() != 0;
    }
    return m_chunk != nullptr && Mix_Playing(m_channel) != 0;
}

void SdlMediaPlayer::halt() {
    if (m_chunk != nullptr) {
        Mix_HaltChannel(m_channel);
    }
    if (m_audio.m_musicOwner == this) {
        Mix_HaltMusic();
        m_audio.m_musicOwner = nullptr;
    }
}

void SdlMediaPlayer::setVolume(int hundredthsOfDecibel) {
    m_volume = hundredthsOfDecibel;
    applyVolume();
}

void SdlMediaPlayer::applyVolume() {
    const int volume = mixerVolume(m_volume);
    Mix_Volume(m_channel, volume);
    if (m_audio.m_musicOwner == this) {
        Mix_VolumeMusic(volume);
    }
}

void SdlMediaPlayer::setCurrentPosition(double seconds) {
    if (m_fileName.empty()) {
        return;
    }
    m_startSeconds = std::max(seconds, 0.0);
    if (m_state != media::PlayState::Playing) {
        return;
    }
    if (m_audio.m_musicOwner == this) {
        Mix_SetMusicPosition(m_startSeconds);
    } else if (m_chunk != nullptr) {
        Mix_PlayChannel(m_channel, m_chunk, 0);
    }
}

void SdlMediaPlayer::schedulePoll() {
    m_pollAlarm = m_loop.scheduleAt(m_loop.clock().now() + kPollInterval, [this] { poll(); });
}

void SdlMediaPlayer::cancelPoll() {
    if (m_pollAlarm != 0) {
        m_loop.cancel(m_pollAlarm);
        m_pollAlarm = 0;
    }
}

void SdlMediaPlayer::poll() {
    m_pollAlarm = 0;
    const bool pastLastEvent = m_midiLength && m_loop.clock().now() - m_playedFrom >= *m_midiLength;
    if (sounding() && !pastLastEvent) {
        schedulePoll();
        return;
    }
    halt();
    m_startSeconds = 0;
    changeState(media::PlayState::Stopped);
}

// Handlers may open and play another file from here, so this is the last thing each
// operation does.
void SdlMediaPlayer::changeState(media::PlayState newState) {
    const media::PlayState oldState = std::exchange(m_state, newState);
    if (onPlayStateChange) {
        onPlayStateChange(oldState, newState);
    }
}

} // namespace arv::sdl
