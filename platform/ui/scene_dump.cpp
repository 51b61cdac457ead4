#include "platform/ui/scene_dump.h"
