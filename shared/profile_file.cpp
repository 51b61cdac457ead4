#include "shared/profile_file.h"
