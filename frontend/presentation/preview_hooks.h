// The video and 3D previews as the rest of the front end stops them; empty until the previews
// fill it in.
#pragma once

#include <functional>

#include "common/call_hook.h"

namespace arv::frontend {

struct PreviewHooks {
    // Stops the video and 3D previews.
    std::function<void()> KillExtras;
};

} // namespace arv::frontend
