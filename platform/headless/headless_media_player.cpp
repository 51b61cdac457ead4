#include "platform/headless/headless_media_player.h"
