// Drawing for a turned screen: rectangles and pictures of the forms' upright picture, turned
// clockwise onto the physical screen, and the screen turned back into the forms' picture.
#pragma once

#include <SDL.h>

#include "platform/ui/screen_rotation.h"

namespace arv::sdl {

// Where a rectangle of the forms' picture lies on a physical screen of `screen` size.
SDL_Rect toScreenRect(ui::ScreenRotation rotation, ui::PixelSize screen, const SDL_Rect& rect);

// A new ARGB8888 surface holding `source` turned clockwise by `rotation`; nullptr when it
// cannot be made.
SDL_Surface* turnedSurface(SDL_Surface* source, ui::ScreenRotation rotation);

// The turn that undoes `rotation`.
ui::ScreenRotation reverseOf(ui::ScreenRotation rotation);

} // namespace arv::sdl
