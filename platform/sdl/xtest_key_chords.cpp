// Presses and releases through XTest on a connection of its own, flushed before it closes.
#include "platform/sdl/xtest_key_chords.h"

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace arv::sdl {

namespace {

constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;

struct DisplayClose {
    void operator()(::Display* display) const { XCloseDisplay(display); }
};

// Desktop virtual-key codes of the modifiers, letters and digits.
KeySym keySymFor(int keyCode) {
    switch (keyCode) {
    case kShift:
        return XK_Shift_L;
    case kControl:
        return XK_Control_L;
    case kAlt:
        return XK_Alt_L;
    default:
        break;
    }
    if (keyCode >= 'A' && keyCode <= 'Z') {
        return XK_a + static_cast<KeySym>(keyCode - 'A');
    }
    if (keyCode >= '0' && keyCode <= '9') {
        return XK_0 + static_cast<KeySym>(keyCode - '0');
    }
    return NoSymbol;
}

} // namespace

void XTestKeyChords::sendChord(const std::vector<int>& keyCodes) {
    const std::unique_ptr<::Display, DisplayClose> display(XOpenDisplay(nullptr));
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
        const KeySym symbol = keySymFor(keyCode);
        const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display.get(), symbol);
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
