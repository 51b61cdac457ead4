// Held keys read from the X server's keyboard state, which it keeps whichever window has the
// focus.
#pragma once

#include "platform/held_keys.h"
#include "platform/sdl/x11_connection.h"

namespace arv::sdl {

class X11HeldKeys final : public HeldKeys {
public:
    // Without an X display no key is ever held.
    bool isHeld(int keyCode) override;

private:
    X11Connection m_connection;
    bool m_connectionTried = false;
};

} // namespace arv::sdl
