#include "shared/profile_values.h"
