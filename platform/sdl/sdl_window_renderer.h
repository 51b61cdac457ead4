// Which of SDL's renderers draws into the window. An X server without a graphics card's
// direct rendering (Xvfb, a bare virtual display) only offers OpenGL through Mesa's software
// rasteriser, whose set-up costs most of a second; SDL's own software renderer draws the
// same frame there and is ready at once.
#pragma once

#include <SDL.h>

namespace arv::sdl {

// The index for SDL_CreateRenderer: -1 (SDL's choice) unless the display has no direct
// rendering and nobody named a driver in SDL_RENDER_DRIVER.
int rendererIndexFor(SDL_Window* window);

} // namespace arv::sdl
