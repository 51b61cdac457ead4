// What a screensaver tells the system while it runs: that a screensaver is running, so the
// system's own stays away, and that the pointer is hidden.
#pragma once

namespace arv {

class ScreenSaverService {
public:
    virtual ~ScreenSaverService() = default;
    // True while our screensaver has the screen; false gives the system its own back.
    virtual void setScreensaverRunning(bool running) = 0;
    virtual void setPointerHidden(bool hidden) = 0;
};

} // namespace arv
