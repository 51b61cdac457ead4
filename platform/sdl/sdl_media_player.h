// Music and sound effects through SDL_mixer on the real clock. Each player has a mixer
// channel of its own; the mixer also has one music stream, which decodes as it plays. MIDI
// always plays on that stream, which the last player to start it owns. MP3 files open as a
// stream and play on it while no other player's file sounds there; otherwise they are
// decoded whole (about 0.4 s for three minutes of music) and play on the player's channel,
// so sound effects still play over the music. Other files are decoded whole when opened.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace arv::sdl {

class SdlMediaPlayer;

// The opened audio device, shared by every player of the program.
class SdlAudio final {
public:
    // nullptr with `error` when no audio device opens; SDL_AUDIODRIVER=dummy gives a silent
    // one that still plays in real time.
    static std::unique_ptr<SdlAudio> open(std::string* error = nullptr);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    friend class SdlMediaPlayer;
    SdlAudio() = default;
    int allocateChannel();

    int m_channels = 0;
    // The player whose file the music stream plays; nullptr when none.
    const SdlMediaPlayer* m_musicOwner = nullptr;
};

class SdlMediaPlayer final : public media::MediaPlayer {
public:
    // Maps a path as the program built it onto the host's file.
    using PathMapper = std::function<std::string(const std::string&)>;

    SdlMediaPlayer(SdlAudio& audio, ui::EventLoop& loop, PathMapper toHostPath);
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer&) = delete;
    SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

    // Opening another file (or "") stops the current one without a state change, as the
    // clock player does.
    void setFileName(const std::string& path) override;
    const std::string& fileName() const override { return m_fileName; }
    void play() override;
    void stop() override;
    media::PlayState playState() const override { return m_state; }
    int volume() const override { return m_volume; }
    // Hundredths of a decibel onto the mixer's 0..128 amplitude scale; above 0 is full.
    void setVolume(int hundredthsOfDecibel) override;
    // Samples can only start again from the beginning; the music stream seeks.
    void setCurrentPosition(double seconds) override;

private:
    void unload();
    bool streamTakenByAnother() const;
    bool startStream();
    bool startChunk();
    bool sounding() const;
    void halt();
    void applyVolume();
    void schedulePoll();
    void cancelPoll();
    void poll();
    void changeState(media::PlayState newState);

    SdlAudio& m_audio;
    ui::EventLoop& m_loop;
    PathMapper m_toHostPath;
    int m_channel = 0;
    std::string m_fileName;
    Mix_Chunk* m_chunk = nullptr;
    _Mix_Music* m_music = nullptr;
    // The music stream's file, for decoding whole when the stream is taken.
    std::string m_hostPath;
    double m_startSeconds = 0;
    // MIDI files end at their last event; when this play started counting from the start.
    std::optional<ui::Milliseconds> m_midiLength;
    ui::Milliseconds m_playedFrom = 0;
    media::PlayState m_state = media::PlayState::Stopped;
    int m_volume = 0;
    std::uint64_t m_pollAlarm = 0;
};

} // namespace arv::sdl
