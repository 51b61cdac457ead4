// Includes its own folder, a linked subsystem and what that one exports.
#include "frontend/browser/list_page.h"

#include "frontend/catalogue/catalogue.h"
#include "frontend/media/playlist.h"
