// Translation of SDL key codes and modifier state into desktop virtual-key codes and the
// modifier mask the programs' key bindings use.
#pragma once

#include <SDL.h>

namespace arv::sdl {

// The desktop virtual-key code of an SDL key, 0 for keys the desktop has no code for.
int virtualKeyFor(SDL_Keycode key);

// Shift 1, Ctrl 2, Alt 4, from SDL's modifier state.
int modifierMaskFor(Uint16 modifiers);

// The mask a key event reports: a modifier key counts itself while it goes down and no longer
// once it comes up, whatever order the window system updated its state in.
int eventModifierMask(int virtualKey, Uint16 modifiers, bool pressed);

} // namespace arv::sdl
