// The real backend's viewers: the video viewer decodes with FFmpeg and draws into its
// control; the 3D viewer loads, dresses and turns the cabinet model in its control.
#pragma once

#include <memory>

#include "platform/media/clock_video_viewer.h"
#include "platform/media/media_duration_probe.h"
#include "platform/media/viewer_factory.h"
#include "platform/sdl/video_decoder.h"
#include "platform/ui/event_loop.h"

namespace arv::sdl {

class SdlViewerFactory final : public media::ViewerFactory {
public:
    // On a virtual clock the probe decides when a video ends, as on the headless backend,
    // and every picture due is waited for; on the real clock a video ends after its last
    // picture. With sound on, SDL's audio subsystem is held while the factory lives.
    SdlViewerFactory(ui::EventLoop& loop, const media::MediaDurationProbe& probe,
                     media::ClockVideoViewer::PathMapper toHostPath, VideoSound sound);
    ~SdlViewerFactory() override;
    SdlViewerFactory(const SdlViewerFactory&) = delete;
    SdlViewerFactory& operator=(const SdlViewerFactory&) = delete;

    std::unique_ptr<media::VideoViewer> createVideoViewer(ui::Control& control) override;
    std::unique_ptr<media::CabinetViewer> createCabinetViewer(ui::Control& control) override;
    // Its sound, like the previews', plays on a device of its own beside the mixer's.
    std::unique_ptr<media::MediaPlayer> createVideoPlayer() override;

private:
    ui::EventLoop& m_loop;
    const media::MediaDurationProbe& m_probe;
    media::ClockVideoViewer::PathMapper m_toHostPath;
    VideoSound m_sound;
};

} // namespace arv::sdl
