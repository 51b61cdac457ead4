// The program's entry point.
#include "frontend/front_end.h"
