#include "platform/own_executable.h"
