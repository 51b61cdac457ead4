// The catalogue links media privately, so the browser does not get it; info is not linked.
#include "frontend/catalogue/catalogue.h"
#include "frontend/media/playlist.h"
#include "../info/info_form.h"
