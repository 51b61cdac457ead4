// A folder with no library yet has no declared dependencies to check.
#include "frontend/browser/list_page.h"
