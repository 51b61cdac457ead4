// The catalogue's interface.
#pragma once

#include "frontend/media/playlist.h"
