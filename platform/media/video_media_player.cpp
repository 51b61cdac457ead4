// The intro's player: the clock player keeps the time and raises the state changes; the
// pictures follow the same clock.
#include "platform/media/video_media_player.h"

#include <iostream>
#include <utility>

namespace arv::media {

VideoMediaPlayer::VideoMediaPlayer(ui::EventLoop& loop, const MediaDurationProbe& probe,
                                   ClockMediaPlayer::PathMapper toHostPath,
                                   PicturesMaker makePictures)
    : m_loop(loop), m_toHostPath(toHostPath), m_timing(loop, probe, toHostPath),
      m_makePictures(std::move(makePictures)) {
    // State changes pass through timingChanged, so the pictures are settled before the caller's
    // handler runs.
    m_timing.onPlayStateChange = [this](PlayState oldState, PlayState newState) {
        timingChanged(oldState, newState);
    };
}

// The screen's form may be gone by now, so the pictures stop without touching it.
VideoMediaPlayer::~VideoMediaPlayer() {
    // Any state change the timing player raises from now on no longer reaches this object.
    m_timing.onPlayStateChange = nullptr;
    // The frame alarm's callback captures this and must not fire after it is gone.
    m_loop.cancel(m_frameAlarm);
}

void VideoMediaPlayer::showPicturesIn(ui::Control& screen) {
    // The old pictures are removed from their screen before a new screen gets its own.
    closePictures(LastPicture::Remove);
    if (m_makePictures) {
        m_pictures = m_makePictures(screen);
    }
}

void VideoMediaPlayer::setFileName(const std::string& path) {
    closePictures(LastPicture::Remove);
    m_timing.setFileName(path);
    // The timing player reads back "" after a failed open, which tells a failure apart from
    // unloading.
    if (!path.empty() && m_timing.fileName().empty()) {
        std::cerr << "cannot play " << m_timing.openError() << '\n';
    }
}

void VideoMediaPlayer::play() {
    // Returning here keeps a second play from reopening the pictures mid-run.
    if (m_timing.playState() == PlayState::Playing) {
        return;
    }
    m_timing.play();
    // Pictures open only when the timing player actually started.
    if (m_timing.playState() == PlayState::Playing) {
        openPictures();
    }
}

void VideoMediaPlayer::stop() {
    // m_stopping marks a Stopped change raised during stop(), so timingChanged removes the picture
    // instead of keeping it.
    m_stopping = true;
    m_timing.stop();
    m_stopping = false;
}

void VideoMediaPlayer::setCurrentPosition(double seconds) {
    m_timing.setCurrentPosition(seconds);
    if (m_picturesOpen) {
        // Keep holds the current frame on screen until the reopened file shows its first one; run
        // start resets to now, so the pictures restart at 0.
        closePictures(LastPicture::Keep);
        openPictures();
    }
}

void VideoMediaPlayer::openPictures() {
    if (!m_pictures) {
        return;
    }
    m_pictures->open(m_toHostPath(m_timing.fileName()));
    m_picturesOpen = true;
    m_runStart = now();
    m_frameAlarm = m_loop.scheduleAt(m_runStart, [this] { showFrame(); });
}

void VideoMediaPlayer::closePictures(LastPicture lastPicture) {
    m_loop.cancel(std::exchange(m_frameAlarm, 0));
    const bool onScreen = m_picturesOpen || m_pictureKept;
    if (m_pictures && onScreen && (m_picturesOpen || lastPicture == LastPicture::Remove)) {
        m_pictures->close(lastPicture);
    }
    m_pictureKept = onScreen && lastPicture == LastPicture::Keep;
    m_picturesOpen = false;
}

void VideoMediaPlayer::showFrame() {
    m_frameAlarm = 0;
    // Position is clock time since the pictures opened.
    const ui::Milliseconds position = now() - m_runStart;
    if (const std::optional<ui::Milliseconds> next = m_pictures->showFrameAt(position)) {
        // Example: run start 5000 and next 40 give an alarm at 5040. At nullopt the frames stop,
        // and the timing player's end closes them.
        m_frameAlarm = m_loop.scheduleAt(m_runStart + *next, [this] { showFrame(); });
    }
}

// The handlers may open and play another file, so the pictures are settled first.
void VideoMediaPlayer::timingChanged(PlayState oldState, PlayState newState) {
    if (newState == PlayState::Stopped) {
        closePictures(m_stopping ? LastPicture::Remove : LastPicture::Keep);
    }
    if (onPlayStateChange) {
        onPlayStateChange(oldState, newState);
    }
}

} // namespace arv::media
