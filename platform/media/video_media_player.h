// A media player that also shows pictures: the intro's player. Its time is kept on the event
// loop's clock from the file's length, as the clock player's, and the pictures due are put
// into the control it is shown in; the backend decodes them, with the file's sound.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/media/clock_media_player.h"
#include "platform/media/video_pictures.h"

namespace arv::media {

class VideoMediaPlayer final : public MediaPlayer {
public:
    // Makes the pictures of a player shown in `screen`; null makes a player without pictures.
    using PicturesMaker = std::function<std::unique_ptr<VideoPictures>(ui::Control& screen)>;

    VideoMediaPlayer(ui::EventLoop& loop, const MediaDurationProbe& probe,
                     ClockMediaPlayer::PathMapper toHostPath, PicturesMaker makePictures);
    ~VideoMediaPlayer() override;
    VideoMediaPlayer(const VideoMediaPlayer&) = delete;
    VideoMediaPlayer& operator=(const VideoMediaPlayer&) = delete;

    void showPicturesIn(ui::Control& screen) override;
    // A file that cannot be opened reads back "" and is reported on standard error.
    void setFileName(const std::string& path) override;
    const std::string& fileName() const override { return m_timing.fileName(); }
    void play() override;
    // The picture goes; at the natural end the last one stays.
    void stop() override;
    PlayState playState() const override { return m_timing.playState(); }
    int volume() const override { return m_timing.volume(); }
    void setVolume(int hundredthsOfDecibel) override { m_timing.setVolume(hundredthsOfDecibel); }
    // Pictures and sound start again from the beginning.
    void setCurrentPosition(double seconds) override;

private:
    ui::Milliseconds now() const { return m_loop.clock().now(); }
    void openPictures();
    void closePictures(LastPicture lastPicture);
    void showFrame();
    void timingChanged(PlayState oldState, PlayState newState);

    ui::EventLoop& m_loop;
    ClockMediaPlayer::PathMapper m_toHostPath;
    ClockMediaPlayer m_timing;
    PicturesMaker m_makePictures;
    std::unique_ptr<VideoPictures> m_pictures;
    bool m_picturesOpen = false;
    // The last picture of a play that reached its end is still shown.
    bool m_pictureKept = false;
    bool m_stopping = false;
    ui::Milliseconds m_runStart = 0;
    std::uint64_t m_frameAlarm = 0;
};

} // namespace arv::media
