#include "platform/sdl/x11_connection.h"

#include <X11/Xlib.h>

namespace arv::sdl {

void X11DisplayClose::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

X11Connection openX11Connection() {
    return X11Connection(XOpenDisplay(nullptr));
}

} // namespace arv::sdl
