// Makes the backend's video and 3D viewers and its video player, each drawn in a control that the
// caller's form created for it.
#pragma once

#include <memory>

#include "platform/media/cabinet_viewer.h"
#include "platform/media/media_player.h"
#include "platform/media/video_viewer.h"
#include "platform/ui/control.h"

namespace arv::media {

class ViewerFactory {
public:
    virtual ~ViewerFactory() = default;
    // `control` (kind Video, resp. Viewer3d) must outlive the viewer; the viewer must not
    // outlive the factory. The control's dump entry shows the viewer from now on.
    virtual std::unique_ptr<VideoViewer> createVideoViewer(ui::Control& control) = 0;
    virtual std::unique_ptr<CabinetViewer> createCabinetViewer(ui::Control& control) = 0;
    // A media player that also plays video files, its pictures in the control it is shown in.
    // It follows the event loop's clock; it must not outlive the factory.
    virtual std::unique_ptr<MediaPlayer> createVideoPlayer() = 0;
};

} // namespace arv::media
