// Logic header reaching a POSIX header.
#pragma once

#include <unistd.h>
