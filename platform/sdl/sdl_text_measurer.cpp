#include "platform/sdl/sdl_text_measurer.h"
