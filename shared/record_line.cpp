#include "shared/record_line.h"
