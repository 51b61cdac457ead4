// The pictures of a video preview on the real backend: a worker decodes them, and the
// user-interface thread puts the one that is due into the viewer's control, whose rectangle
// the renderer stretches it over.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/video_pictures.h"
#include "platform/sdl/video_decoder.h"
#include "platform/ui/control.h"

namespace arv::sdl {

// Under a script every picture due is waited for, so each run shows the same frames; on the
// real clock a picture that is late is skipped, never waited for.
enum class FrameTiming { Exact, Realtime };

class SdlVideoPictures final : public media::VideoPictures {
public:
    SdlVideoPictures(ui::Control& control, FrameTiming timing, VideoSound sound)
        : m_control(control), m_timing(timing), m_sound(sound) {}

    void open(const std::string& hostPath) override;
    void close(media::LastPicture lastPicture) override;
    void pause() override;
    void resume() override;
    std::optional<ui::Milliseconds> showFrameAt(ui::Milliseconds position) override;

private:
    ui::Control& m_control;
    FrameTiming m_timing;
    VideoSound m_sound;
    // Destroys the stopped decoders whose worker has ended.
    void releaseStopped();

    std::unique_ptr<VideoDecoder> m_decoder;
    // Decoders told to stop whose worker may still be finishing; destroying the viewer waits
    // for them.
    std::vector<std::unique_ptr<VideoDecoder>> m_stopped;
};

} // namespace arv::sdl
