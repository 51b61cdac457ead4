// The video preview component: plays a video file, picture only, in the rectangle of the
// control it is drawn in. The operations are those the browser's previews use.
#pragma once

#include <string>

#include "platform/media/media_player.h"
#include "platform/ui/control_component.h"

namespace arv::media {

class VideoViewer : public ui::ControlComponent {
public:
    using ui::ControlComponent::ControlComponent;

    // A path loads the file for the next play and stops what played; "" unloads. Reads back
    // as set, whether or not the file can be played.
    virtual void setSource(const std::string& path) = 0;
    virtual const std::string& source() const = 0;
    // Starts the source from its beginning; nothing while playing or without a source. A
    // hidden viewer plays on from where it is once it is shown: hidden means no decoding.
    virtual void play() = 0;
    // Stops and rewinds; the picture goes.
    virtual void stop() = 0;
    // Playing from play() until stop(), a new source or the end of the file.
    virtual PlayState playState() const = 0;
    // Readies the viewer to stand over a screenshot: only the picture area is shown, and the
    // source (if any) is played, as the preparation sequence ends with a play.
    virtual void prepare() = 0;
    // The setting applied after each play; the picture always fills the rectangle.
    virtual void afterStart() = 0;
};

} // namespace arv::media
