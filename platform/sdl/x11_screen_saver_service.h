// The screensaver service on X11: the X server's own screen saver is suspended while ours
// runs, and SDL hides the pointer.
#pragma once

#include "platform/screen_saver_service.h"

struct _XDisplay;

namespace arv::sdl {

class X11ScreenSaverService final : public ScreenSaverService {
public:
    X11ScreenSaverService() = default;
    ~X11ScreenSaverService() override;
    X11ScreenSaverService(const X11ScreenSaverService&) = delete;
    X11ScreenSaverService& operator=(const X11ScreenSaverService&) = delete;

    // The suspension belongs to a connection of its own, held while it lasts: should the
    // program die, the server ends it with the connection.
    void setScreensaverRunning(bool running) override;
    void setPointerHidden(bool hidden) override;

private:
    _XDisplay* m_display = nullptr;
};

} // namespace arv::sdl
