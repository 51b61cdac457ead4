#include "platform/sdl/x11_foreign_window_errors.h"

#include <X11/Xlib.h>

namespace arv::sdl {

namespace {

::Window g_watched = 0;
bool g_gone = false;
XErrorHandler g_otherErrors = nullptr;
bool g_installed = false;

// Once the window is gone, every later error comes from requests about it still under way.
int noteWindowGone(::Display* display, XErrorEvent* event) {
    const bool aboutTheWindow =
        g_watched != 0 && event->resourceid == g_watched &&
        (event->error_code == BadWindow || event->error_code == BadDrawable);
    if (g_gone || aboutTheWindow) {
        g_gone = true;
        return 0;
    }
    return g_otherErrors ? g_otherErrors(display, event) : 0;
}

} // namespace

void catchForeignWindowErrors() {
    if (!g_installed) {
        g_installed = true;
        g_otherErrors = XSetErrorHandler(noteWindowGone);
    }
}

void watchForeignWindow(unsigned long window) {
    catchForeignWindowErrors();
    g_watched = window;
    g_gone = false;
}

bool foreignWindowGone() {
    return g_gone;
}

} // namespace arv::sdl
