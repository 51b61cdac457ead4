// A connection of our own to the X server, closed when it goes out of scope. Xlib's header
// stays out of here: its macros clash with ordinary names.
#pragma once

#include <memory>

struct _XDisplay;

namespace arv::sdl {

struct X11DisplayClose {
    void operator()(_XDisplay* display) const;
};

using X11Connection = std::unique_ptr<_XDisplay, X11DisplayClose>;

// Null when there is no X display to connect to.
X11Connection openX11Connection();

} // namespace arv::sdl
