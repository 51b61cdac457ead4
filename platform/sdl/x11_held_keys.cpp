// One keymap query per look: a bit per X key code, set while the key is down.
#include "platform/sdl/x11_held_keys.h"

#include <array>
#include <climits>

#include <X11/Xlib.h>

#include "platform/sdl/x11_key_syms.h"

namespace arv::sdl {

bool X11HeldKeys::isHeld(int keyCode) {
    // Opened at the first look, not at start-up: most runs never ask.
    if (!m_connectionTried) {
        m_connectionTried = true;
        m_connection = openX11Connection();
    }
    if (!m_connection) {
        return false;
    }
    std::array<char, 32> keys{};
    XQueryKeymap(m_connection.get(), keys.data());
    for (const unsigned long symbol : keySymsFor(keyCode)) {
        const unsigned code = XKeysymToKeycode(m_connection.get(), symbol);
        if (code != 0 &&
            (static_cast<unsigned char>(keys[code / CHAR_BIT]) >> (code % CHAR_BIT)) & 1U) {
            return true;
        }
    }
    return false;
}

} // namespace arv::sdl
