// The composition root builds the backends.
#include "platform/sdl/sdl_window.h"
