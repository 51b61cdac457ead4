// The clock-driven player: playing is an alarm on the event loop at the file's end, from the
// current position.
#include "platform/media/clock_media_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace arv::media {

ClockMediaPlayer::ClockMediaPlayer(ui::EventLoop& loop, const MediaDurationProbe& probe,
                                   PathMapper toHostPath)
    : m_loop(loop), m_probe(probe), m_toHostPath(std::move(toHostPath)) {}

ClockMediaPlayer::~ClockMediaPlayer() {
    cancelEnd();
}

void ClockMediaPlayer::setFileName(const std::string& path) {
    cancelEnd();
    m_state = PlayState::Stopped;
    m_position = 0;
    m_duration = 0;
    m_fileName.clear();
    m_openError.clear();
    if (path.empty()) {
        return;
    }
    // A file that cannot be opened leaves the name empty; callers read that as "nothing to
    // play or wait for".
    const std::optional<ui::Milliseconds> length =
        m_probe.duration(m_toHostPath(path), &m_openError);
    if (length) {
        m_fileName = path;
        m_duration = *length;
    }
}

void ClockMediaPlayer::play() {
    if (m_fileName.empty() || m_state == PlayState::Playing) {
        return;
    }
    scheduleEnd();
    changeState(PlayState::Playing);
}

void ClockMediaPlayer::stop() {
    cancelEnd();
    m_position = 0;
    if (m_state == PlayState::Playing) {
        changeState(PlayState::Stopped);
    }
}

void ClockMediaPlayer::setCurrentPosition(double seconds) {
    if (m_fileName.empty()) {
        return;
    }
    const auto wanted = static_cast<ui::Milliseconds>(std::llround(seconds * 1000.0));
    m_position = std::clamp<ui::Milliseconds>(wanted, 0, m_duration);
    if (m_state == PlayState::Playing) {
        cancelEnd();
        scheduleEnd();
    }
}

void ClockMediaPlayer::scheduleEnd() {
    m_endAlarm = m_loop.scheduleAt(now() + m_duration - m_position, [this] { reachEnd(); });
}

void ClockMediaPlayer::cancelEnd() {
    if (m_endAlarm != 0) {
        m_loop.cancel(m_endAlarm);
        m_endAlarm = 0;
    }
}

void ClockMediaPlayer::reachEnd() {
    m_endAlarm = 0;
    m_position = 0;
    changeState(PlayState::Stopped);
}

// Handlers may open and play another file from here, so this is the last thing each
// operation does.
void ClockMediaPlayer::changeState(PlayState newState) {
    const PlayState oldState = std::exchange(m_state, newState);
    if (onPlayStateChange) {
        onPlayStateChange(oldState, newState);
    }
}

} // namespace arv::media
