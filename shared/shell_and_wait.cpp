#include "shared/shell_and_wait.h"
