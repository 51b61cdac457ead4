// A video viewer that keeps the video's time on the event loop's clock.
#include "platform/media/clock_video_viewer.h"

#include <utility>

namespace arv::media {

ClockVideoViewer::ClockVideoViewer(ui::Control& control, ui::EventLoop& loop, PathMapper toHostPath,
                                   Parts parts)
    : VideoViewer(control), m_loop(loop), m_toHostPath(std::move(toHostPath)),
      m_parts(std::move(parts)) {}

// Cancels both alarms, whose callbacks capture this, and takes any picture off the control before
// the viewer goes.
ClockVideoViewer::~ClockVideoViewer() {
    unload(LastPicture::Remove);
}

void ClockVideoViewer::setSource(const std::string& path) {
    // Unloading first stops a running play and sets the position back to 0, so the new source
    // starts clean.
    unload(LastPicture::Remove);
    m_source = path;
}

void ClockVideoViewer::play() {
    if (m_source.empty() || m_state == PlayState::Playing) {
        return;
    }
    // A play always starts from the file's beginning: unload clears the played time and removes
    // any picture kept from the last play.
    unload(LastPicture::Remove);
    if (m_parts.probe) {
        m_duration = m_parts.probe->duration(m_toHostPath(m_source));
        // A file the probe cannot read leaves the state Stopped.
        if (!m_duration) {
            return;
        }
    }
    m_state = PlayState::Playing;
    follow();
}

void ClockVideoViewer::stop() {
    unload(LastPicture::Remove);
}

ui::Milliseconds ClockVideoViewer::position() const {
    // Example: held after 3000 ms and run again from clock 10000, at clock 10500 this gives 3500.
    return m_playedBefore + (m_running ? now() - m_runStart : 0);
}

void ClockVideoViewer::follow() {
    // A hidden viewer keeps its Playing state but holds the clock and decoding until it is shown.
    const bool shouldRun = m_state == PlayState::Playing && visible();
    if (shouldRun && !m_running) {
        startRun();
    } else if (!shouldRun && m_running) {
        holdRun();
    }
}

void ClockVideoViewer::startRun() {
    m_running = true;
    m_runStart = now();
    if (m_duration) {
        // Only the part not yet played is left: with duration 8000, 3000 played and run start
        // 10000, the end falls at 15000.
        m_endAlarm =
            m_loop.scheduleAt(m_runStart + *m_duration - m_playedBefore, [this] { reachEnd(); });
    }
    if (m_parts.pictures) {
        // After a hold the decoding goes on where it stopped; only the first run opens the file.
        if (m_picturesOpen) {
            m_parts.pictures->resume();
        } else {
            m_parts.pictures->open(m_toHostPath(m_source));
            m_picturesOpen = true;
        }
        m_frameAlarm = m_loop.scheduleAt(m_runStart, [this] { showFrame(); });
    }
}

void ClockVideoViewer::holdRun() {
    // The position is taken before m_running is cleared, or the time of this run would be lost.
    m_playedBefore = position();
    m_running = false;
    cancelAlarms();
    if (m_picturesOpen) {
        m_parts.pictures->pause();
    }
}

void ClockVideoViewer::showFrame() {
    m_frameAlarm = 0;
    const ui::Milliseconds playedNow = position();
    const std::optional<ui::Milliseconds> next = m_parts.pictures->showFrameAt(playedNow);
    if (next) {
        // Converts the next file position to clock time: played 1000 and next 1040 give an alarm
        // 40 ms from now.
        m_frameAlarm = m_loop.scheduleAt(now() + (*next - playedNow), [this] { showFrame(); });
    } else if (!m_duration) {
        reachEnd();
    }
}

// The last picture stays, as a player shows the end of a film until told otherwise.
void ClockVideoViewer::reachEnd() {
    // The alarm has fired, so its id is cleared before unload cancels alarms.
    m_endAlarm = 0;
    unload(LastPicture::Keep);
}

void ClockVideoViewer::unload(LastPicture lastPicture) {
    cancelAlarms();
    const bool pictureOnScreen = m_picturesOpen || m_pictureKept;
    // A picture kept from an earlier end is left alone when asked to keep it again.
    if (pictureOnScreen && (m_picturesOpen || lastPicture == LastPicture::Remove)) {
        m_parts.pictures->close(lastPicture);
    }
    m_pictureKept = pictureOnScreen && lastPicture == LastPicture::Keep;
    m_picturesOpen = false;
    m_state = PlayState::Stopped;
    m_running = false;
    m_playedBefore = 0;
}

void ClockVideoViewer::cancelAlarms() {
    // Both ids are zeroed, so a later call does not cancel an alarm twice.
    m_loop.cancel(std::exchange(m_endAlarm, 0));
    m_loop.cancel(std::exchange(m_frameAlarm, 0));
}

void ClockVideoViewer::writeDumpFields(ui::JsonWriter& writer) const {
    writer.key("source").string(m_source);
    writer.key("playState").number(static_cast<int>(m_state));
}

} // namespace arv::media
