// A composition root may build a backend but not use SDL itself.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
