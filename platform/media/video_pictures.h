// The pictures of a playing video, for a viewer that keeps the video's time on the event
// loop's clock: the real backend decodes them into the viewer's control, the headless one has
// none.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/clock.h"

namespace arv::media {

enum class LastPicture { Keep, Remove };

class VideoPictures {
public:
    virtual ~VideoPictures() = default;
    // Starts decoding `hostPath` from its beginning.
    virtual void open(const std::string& hostPath) = 0;
    // Stops decoding; the last picture stays on screen or goes.
    virtual void close(LastPicture lastPicture) = 0;
    // Holds decoding and sound while the viewer is hidden, and lets them go on.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Shows the frame due `position` ms after the start of the file. Returns the position at
    // which the next frame falls due (later than `position`), or nullopt once the last frame
    // is shown or the file cannot be decoded.
    virtual std::optional<ui::Milliseconds> showFrameAt(ui::Milliseconds position) = 0;
};

} // namespace arv::media
