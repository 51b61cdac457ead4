#include "shared/text_lines.h"
