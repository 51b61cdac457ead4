#include "platform/posix/posix_process_launcher.h"
