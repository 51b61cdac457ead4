// The video and 3D previews as the rest of the front end stops, pauses and resumes them;
// empty until the previews fill it in.
#pragma once

#include <functional>

#include "common/call_hook.h"

namespace arv::frontend {

struct PreviewHooks {
    // Stops and hides both previews.
    std::function<void()> KillExtras;
    // Pauses a playing video preview, showing the screenshot, and resumes it.
    std::function<void()> SwitchToSnap;
    std::function<void()> SwitchToVid;
    // Hides and stops the 3D viewer alone, before a launch.
    std::function<void()> hideCabinet;
    // Stops both previews before an artwork refresh.
    std::function<void()> stopForRefresh;
    // The viewers' part of tearing the browser display down.
    std::function<void()> killDisplay;
};

} // namespace arv::frontend
