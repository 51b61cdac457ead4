// The real backend's viewers.
#include "platform/sdl/sdl_viewer_factory.h"

#include <iostream>
#include <utility>

#include "platform/media/video_media_player.h"
#include "platform/sdl/sdl_cabinet_viewer.h"
#include "platform/sdl/sdl_video_pictures.h"

namespace arv::sdl {

SdlViewerFactory::SdlViewerFactory(ui::EventLoop& loop, const media::MediaDurationProbe& probe,
                                   media::ClockVideoViewer::PathMapper toHostPath, VideoSound sound)
    : m_loop(loop), m_probe(probe), m_toHostPath(std::move(toHostPath)), m_sound(sound) {
    // When the audio subsystem will not start, the factory carries on with sound off, so every
    // viewer and player it makes afterwards is silent and the destructor does not quit a subsystem
    // it never got.
    if (m_sound == VideoSound::On && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "video previews play without sound (" << SDL_GetError() << ")\n";
        m_sound = VideoSound::Off;
    }
}

// Quits audio only while m_sound is still On, which after construction means the constructor's
// SDL_InitSubSystem succeeded, so each init is matched by exactly one quit.
SdlViewerFactory::~SdlViewerFactory() {
    if (m_sound == VideoSound::On) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::unique_ptr<media::VideoViewer> SdlViewerFactory::createVideoViewer(ui::Control& control) {
    // A virtual clock means exact timing: the probe then decides when the video ends and every due
    // picture is waited for; on the real clock no probe is passed.
    const bool exact = m_loop.clock().isVirtual();
    return std::make_unique<media::ClockVideoViewer>(
        control, m_loop, m_toHostPath,
        media::ClockVideoViewer::Parts{
            .probe = exact ? &m_probe : nullptr,
            .pictures = std::make_unique<SdlVideoPictures>(
                control, exact ? FrameTiming::Exact : FrameTiming::Realtime, m_sound),
        });
}

std::unique_ptr<media::MediaPlayer> SdlViewerFactory::createVideoPlayer() {
    const FrameTiming timing =
        m_loop.clock().isVirtual() ? FrameTiming::Exact : FrameTiming::Realtime;
    return std::make_unique<media::VideoMediaPlayer>(
        m_loop, m_probe, m_toHostPath, [timing, sound = m_sound](ui::Control& screen) {
            return std::make_unique<SdlVideoPictures>(screen, timing, sound);
        });
}

// The cabinet viewer receives only the frame timing, not the sound setting.
std::unique_ptr<media::CabinetViewer> SdlViewerFactory::createCabinetViewer(ui::Control& control) {
    return std::make_unique<SdlCabinetViewer>(control, m_loop, m_toHostPath,
                                              m_loop.clock().isVirtual() ? FrameTiming::Exact
                                                                         : FrameTiming::Realtime);
}

} // namespace arv::sdl
