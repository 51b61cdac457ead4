// Header-only logic reaching SDL.
#pragma once

#include <SDL.h>
