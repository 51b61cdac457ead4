// Linking media does not open its detail/ headers; no subsystem sees the composition root.
#include "frontend/catalogue/catalogue.h"
#include "frontend/front_end.h"
#include "frontend/media/detail/decoder.h"
#include "frontend/media/playlist.h"
