// Logic reaching a backend folder of the project.
#include "platform/sdl/sdl_window.h"
