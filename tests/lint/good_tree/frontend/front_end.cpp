// The composition root may include anything of the front end.
#include "frontend/front_end.h"

#include "frontend/browser/list_page.h"
#include "frontend/media/detail/decoder.h"
