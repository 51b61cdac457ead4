// The characters keys type on a US keyboard, both ways: what a key press puts into a text
// box, and which key press types a given character (scripts type text as key presses).
#pragma once

#include <optional>

namespace arv::ui {

struct KeyStroke {
    int keyCode = 0;
    bool shift = false;
};

// The character a key with these modifiers types; none for keys that type nothing and for
// presses with Ctrl or Alt held.
std::optional<char> characterFor(int keyCode, int shiftMask);
// The key, and whether Shift is held, that types `character`; none for characters no key
// types (line breaks, letters beyond ASCII).
std::optional<KeyStroke> keyStrokeFor(char character);

} // namespace arv::ui
