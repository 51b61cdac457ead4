// Presses and releases through XTest on a connection of its own, flushed before it closes.
#include "platform/sdl/xtest_key_chords.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include "platform/sdl/x11_connection.h"
#include "platform/sdl/x11_key_syms.h"

namespace arv::sdl {

void XTestKeyChords::sendChord(const std::vector<int>& keyCodes) {
    const X11Connection display = openX11Connection();
    if (!display) {
        return;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display.get(), &eventBase, &errorBase, &major, &minor)) {
        return;
    }
    std::vector<KeyCode> pressed;
    for (const int keyCode : keyCodes) {
        const std::vector<unsigned long> symbols = keySymsFor(keyCode);
        const KeyCode code = symbols.empty() ? 0 : XKeysymToKeycode(display.get(), symbols.front());
        if (code == 0) {
            continue;
        }
        XTestFakeKeyEvent(display.get(), code, True, CurrentTime);
        pressed.push_back(code);
    }
    for (auto code = pressed.rbegin(); code != pressed.rend(); ++code) {
        XTestFakeKeyEvent(display.get(), *code, False, CurrentTime);
    }
    XFlush(display.get());
}

} // namespace arv::sdl
