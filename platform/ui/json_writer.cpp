#include "platform/ui/json_writer.h"
