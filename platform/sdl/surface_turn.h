// Turns a copy of the composited frame the way the screen shows it, so a screenshot of a
// turned screen is the picture a person sees on it.
#pragma once

#include <SDL.h>

#include "platform/ui/screen_rotation.h"

namespace arv::sdl {

// A new ARGB8888 surface holding `source` (ARGB8888) turned clockwise by `rotation`; nullptr
// when it cannot be made.
SDL_Surface* turnedSurface(SDL_Surface* source, ui::ScreenRotation rotation);

} // namespace arv::sdl
