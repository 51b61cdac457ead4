#include "platform/sdl/sdl_picture_decoder.h"
