// A media player that makes no sound: it learns a file's length from a probe and plays it on
// the event loop's clock, so a sound lasts its real duration in clock time (virtual time
// under a script).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/media/media_duration_probe.h"
#include "platform/media/media_player.h"
#include "platform/ui/clock.h"
#include "platform/ui/event_loop.h"

namespace arv::media {

class ClockMediaPlayer final : public MediaPlayer {
public:
    // Maps a path as the program built it onto the host's file, before probing.
    using PathMapper = std::function<std::string(const std::string&)>;

    ClockMediaPlayer(ui::EventLoop& loop, const MediaDurationProbe& probe, PathMapper toHostPath);
    ~ClockMediaPlayer() override;
    ClockMediaPlayer(const ClockMediaPlayer&) = delete;
    ClockMediaPlayer& operator=(const ClockMediaPlayer&) = delete;

    // Opening another file (or "") stops the current one without a state change: callers
    // switch pieces from their own state-change handler and must not see a second end.
    void setFileName(const std::string& path) override;
    const std::string& fileName() const override { return m_fileName; }
    // Starts from the current position; does nothing while playing or with no file open.
    void play() override;
    // Raises the change only when the player was playing; stopping rewinds to the start.
    void stop() override;
    PlayState playState() const override { return m_state; }
    // Kept exactly as set, values above 0 included; nothing is heard either way.
    int volume() const override { return m_volume; }
    void setVolume(int hundredthsOfDecibel) override { m_volume = hundredthsOfDecibel; }
    void setCurrentPosition(double seconds) override;

    // Why the last file given could not be opened; "" when it opened.
    const std::string& openError() const { return m_openError; }
    // The length of the open file; 0 with none.
    ui::Milliseconds duration() const { return m_duration; }

private:
    ui::Milliseconds now() const { return m_loop.clock().now(); }
    void scheduleEnd();
    void cancelEnd();
    void reachEnd();
    void changeState(PlayState newState);

    ui::EventLoop& m_loop;
    const MediaDurationProbe& m_probe;
    PathMapper m_toHostPath;
    std::string m_fileName;
    std::string m_openError;
    ui::Milliseconds m_duration = 0;
    // Where the next play starts; playing schedules the end from here.
    ui::Milliseconds m_position = 0;
    PlayState m_state = PlayState::Stopped;
    int m_volume = 0;
    std::uint64_t m_endAlarm = 0;
};

} // namespace arv::media
