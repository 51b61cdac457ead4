// Decodes a video file on a worker thread into a short queue of pictures ready to draw, and
// its sound into a preview sound device; the user-interface thread only takes pictures.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <SDL.h>

#include "platform/sdl/sdl_video_sound.h"
#include "platform/ui/clock.h"
#include "platform/ui/graphics.h"

namespace arv::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct VideoFrame {
    ui::Milliseconds position = 0; // from the start of the file
    SurfaceHandle surface;         // ARGB8888
};

enum class FrameWait { No, UntilDecoded };
enum class VideoSound { Off, On };

class VideoDecoder final {
public:
    struct Options {
        // Pictures larger than this are scaled down to it on the worker; 0 keeps a side.
        ui::PixelSize maxSize{};
        std::size_t queueLength = 6;
        // With sound on, the file's sound plays on a device of its own (SDL's audio must be
        // initialised), starting with the first picture taken.
        VideoSound sound = VideoSound::Off;
    };

    // Starts the worker at once; opening the file is its first task.
    VideoDecoder(std::string hostPath, Options options);
    // Stops the worker and waits for it.
    ~VideoDecoder();
    // Tells the worker to stop and silences the sound, without waiting: the caller destroys
    // the decoder once workerDone(), so a stop never waits for a decode or FFmpeg's clean-up.
    // The worker also lets go of `lastShown`, the picture the screen showed, when it holds the
    // last reference.
    void requestStop(std::shared_ptr<const ui::Picture> lastShown = nullptr);
    bool workerDone() const { return m_workerDone; }
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Holds the worker and the sound, and lets them go on.
    void setPaused(bool paused);
    // The position of the next picture; nullopt when none is decoded yet (FrameWait::No) or
    // none will come. Must not wait while paused.
    std::optional<ui::Milliseconds> nextPosition(FrameWait wait);
    // Takes the next picture; only after nextPosition() answered a position.
    VideoFrame takeFrame();
    // True once the file is decoded to its end, or failed, and every picture was taken.
    bool finished();
    // Why the file could not be decoded; "" when it could.
    std::string error();

private:
    class Worker;
    friend class Worker;

    // Called by the worker. Both wait while paused; false/true when told to stop.
    bool waitForRoom();
    bool stopping();
    void push(VideoFrame frame);
    bool soundStarted();
    enum class SoundStart { AtOnce, WithFirstPicture };
    void attachSound(std::unique_ptr<SdlVideoSound> sound, SoundStart start);
    void end(std::string error);
    void dropFramesIfStopped();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<VideoFrame> m_frames;
    std::shared_ptr<const ui::Picture> m_lastShown;
    std::size_t m_queueLength;
    bool m_paused = false;
    bool m_stopping = false;
    bool m_ended = false;
    bool m_soundStarted = false;
    std::string m_error;
    std::unique_ptr<SdlVideoSound> m_sound;
    std::atomic<bool> m_workerDone = false;
    std::thread m_thread;
};

} // namespace arv::sdl
