#include "shared/program_finder.h"
