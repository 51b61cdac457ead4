// What the start-up leaves behind for the exit.
#pragma once

namespace arv::frontend {

// The desktop's size before any mode change.
struct StartupState {
    double desktopWidth = 0;
    double desktopHeight = 0;
    bool displayModeSet = false;
    bool rescaleOnResize = false;
};

} // namespace arv::frontend
