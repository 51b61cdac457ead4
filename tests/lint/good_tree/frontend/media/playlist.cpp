// A folder includes its own detail/ headers.
#include "frontend/media/playlist.h"

#include "frontend/media/detail/decoder.h"
