#include "platform/ui/script_driver.h"
