// Whether a window manager looks after the program's window. Without one (a bare X server, as
// cabinets run) nothing answers the requests SDL makes for full-screen states, and SDL waits
// for each answer until it gives up.
#pragma once

#include <SDL.h>

namespace arv::sdl {

// True unless the window lives on an X server where no window manager announces itself.
bool windowManagerRuns(SDL_Window* window);

} // namespace arv::sdl
