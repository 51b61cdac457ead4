// Makes a smaller copy of a decoded picture, each new pixel the average of the pixels it
// covers, so a large picture drawn in a small box keeps only what is shown.
#pragma once

#include <SDL.h>

#include "platform/ui/graphics.h"

namespace arv::sdl {

// A new ARGB8888 surface of `size` (no larger than `source`, which is ARGB8888 too); nullptr
// when it cannot be made.
SDL_Surface* shrunkSurface(SDL_Surface* source, ui::PixelSize size);

} // namespace arv::sdl
