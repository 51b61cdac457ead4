// A player that passes everything on to another and reports each play with the file it
// plays, so tests can count the sounds a program started.
#pragma once

#include <functional>
#include <string>

#include "platform/media/media_player.h"

namespace arv::test {

class CountingMediaPlayer final : public media::MediaPlayer {
public:
    explicit CountingMediaPlayer(media::MediaPlayer& player) : m_player(player) {
        m_player.onPlayStateChange = [this](media::PlayState oldState, media::PlayState newState) {
            if (onPlayStateChange) {
                onPlayStateChange(oldState, newState);
            }
        };
    }
    ~CountingMediaPlayer() override { m_player.onPlayStateChange = nullptr; }
    CountingMediaPlayer(const CountingMediaPlayer&) = delete;
    CountingMediaPlayer& operator=(const CountingMediaPlayer&) = delete;

    void setFileName(const std::string& path) override { m_player.setFileName(path); }
    const std::string& fileName() const override { return m_player.fileName(); }
    void play() override {
        if (onPlay && !m_player.fileName().empty()) {
            onPlay(m_player.fileName());
        }
        m_player.play();
    }
    void stop() override { m_player.stop(); }
    media::PlayState playState() const override { return m_player.playState(); }
    int volume() const override { return m_player.volume(); }
    void setVolume(int hundredthsOfDecibel) override { m_player.setVolume(hundredthsOfDecibel); }
    void setCurrentPosition(double seconds) override { m_player.setCurrentPosition(seconds); }

    // Called with the file's name for every play of an open file.
    std::function<void(const std::string& fileName)> onPlay;

private:
    media::MediaPlayer& m_player;
};

} // namespace arv::test
