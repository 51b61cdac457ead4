#include "shared/command_line.h"
