// A window manager announces itself by naming a check window on the root window; the check
// window names itself too, so a name left behind by a manager that has gone does not count.
#include "platform/sdl/sdl_window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace arv::sdl {

namespace {

int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// The window a window's check property names; None when it names none or the window is gone.
Window checkWindowOf(Display* display, Window window, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &remaining, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1) {
        named = *reinterpret_cast<const Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

} // namespace

bool windowManagerRuns(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    // The named window may be gone; asking about it must not end the program.
    XSync(display, False);
    const auto previous = XSetErrorHandler(ignoreXError);
    const Window manager = checkWindowOf(display, DefaultRootWindow(display), check);
    const bool runs = manager != None && checkWindowOf(display, manager, check) == manager;
    XSync(display, False);
    XSetErrorHandler(previous);
    return runs;
}

} // namespace arv::sdl
