#include "shared/game_record.h"
