// A player of music, sound effects and video files, with the operations the programs use:
// open by file name, play, stop, rewind, volume and a state-change event.
#pragma once

#include <functional>
#include <string>

namespace arv::ui {
class Control;
}

namespace arv::media {

enum class PlayState { Stopped = 0, Playing = 2 };

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;

    // The window a video plays in, filled by its pictures; players without pictures ignore it.
    virtual void showPicturesIn(ui::Control&) {}

    // A path opens the file; "" unloads and silences the player. After a file failed to
    // open, fileName() reads "" so callers skip playing and waiting.
    virtual void setFileName(const std::string& path) = 0;
    virtual const std::string& fileName() const = 0;
    virtual void play() = 0;
    // Stops and raises onPlayStateChange, as the natural end of a file does.
    virtual void stop() = 0;
    virtual PlayState playState() const = 0;
    // Hundredths of a decibel: 0 is loudest, -3000 quiet; values above 0 play at full volume.
    virtual int volume() const = 0;
    virtual void setVolume(int hundredthsOfDecibel) = 0;
    // Seconds from the start; the programs only rewind to 0.
    virtual void setCurrentPosition(double seconds) = 0;

    std::function<void(PlayState oldState, PlayState newState)> onPlayStateChange;
};

} // namespace arv::media
