// The screensaver service on X11: the X server's own screen saver is suspended while ours
// runs, and SDL hides the pointer.
#include "platform/sdl/x11_screen_saver_service.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace arv::sdl {

X11ScreenSaverService::~X11ScreenSaverService() {
    setScreensaverRunning(false);
}

void X11ScreenSaverService::setScreensaverRunning(bool running) {
    if (running && !m_display) {
        m_display = XOpenDisplay(nullptr);
        int eventBase = 0;
        int errorBase = 0;
        if (m_display && XScreenSaverQueryExtension(m_display, &eventBase, &errorBase)) {
            XScreenSaverSuspend(m_display, True);
            XFlush(m_display);
        }
    } else if (!running && m_display) {
        int eventBase = 0;
        int errorBase = 0;
        if (XScreenSaverQueryExtension(m_display, &eventBase, &errorBase)) {
            XScreenSaverSuspend(m_display, False);
        }
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

void X11ScreenSaverService::setPointerHidden(bool hidden) {
    SDL_ShowCursor(hidden ? SDL_DISABLE : SDL_ENABLE);
}

} // namespace arv::sdl
