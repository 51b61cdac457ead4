// A backend may include its library and POSIX.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>
#include <unistd.h>
