// A media player that only remembers what it was told, for tests of its callers.
#pragma once

#include <string>

#include "platform/media/media_player.h"

namespace arv::test {

class FakeMediaPlayer final : public media::MediaPlayer {
public:
    void setFileName(const std::string& path) override { m_fileName = path; }
    const std::string& fileName() const override { return m_fileName; }
    void play() override { m_state = media::PlayState::Playing; }
    void stop() override { m_state = media::PlayState::Stopped; }
    media::PlayState playState() const override { return m_state; }
    int volume() const override { return m_volume; }
    void setVolume(int hundredthsOfDecibel) override { m_volume = hundredthsOfDecibel; }
    void setCurrentPosition(double) override {}

private:
    std::string m_fileName;
    media::PlayState m_state = media::PlayState::Stopped;
    int m_volume = 0;
};

} // namespace arv::test
