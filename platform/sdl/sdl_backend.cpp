#include "platform/sdl/sdl_backend.h"
