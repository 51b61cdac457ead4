// Viewers that draw nothing and follow the event loop's clock: the headless backend's, and
// the ones tests build the front end with.
#pragma once

#include <memory>
#include <utility>

#include "platform/media/clock_cabinet_viewer.h"
#include "platform/media/clock_video_viewer.h"
#include "platform/media/media_duration_probe.h"
#include "platform/media/video_media_player.h"
#include "platform/media/viewer_factory.h"
#include "platform/ui/event_loop.h"

namespace arv::media {

class ClockViewerFactory final : public ViewerFactory {
public:
    // The probe gives each video's length; it must outlive the viewers.
    ClockViewerFactory(ui::EventLoop& loop, const MediaDurationProbe& probe,
                       ClockVideoViewer::PathMapper toHostPath)
        : m_loop(loop), m_probe(probe), m_toHostPath(std::move(toHostPath)) {}

    std::unique_ptr<VideoViewer> createVideoViewer(ui::Control& control) override {
        return std::make_unique<ClockVideoViewer>(
            control, m_loop, m_toHostPath,
            ClockVideoViewer::Parts{.probe = &m_probe, .pictures = nullptr});
    }
    std::unique_ptr<CabinetViewer> createCabinetViewer(ui::Control& control) override {
        return std::make_unique<ClockCabinetViewer>(control, m_loop, m_cabinetDelays);
    }

    std::unique_ptr<MediaPlayer> createVideoPlayer() override {
        return std::make_unique<VideoMediaPlayer>(m_loop, m_probe, m_toHostPath, nullptr);
    }

    // For the 3D viewers made from now on.
    void setCabinetAnswerDelays(CabinetAnswerDelays delays) { m_cabinetDelays = delays; }

private:
    ui::EventLoop& m_loop;
    const MediaDurationProbe& m_probe;
    ClockVideoViewer::PathMapper m_toHostPath;
    CabinetAnswerDelays m_cabinetDelays;
};

} // namespace arv::media
