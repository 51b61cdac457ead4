// A string holding a comment opener must not hide the include after it.
const char* const kAll = "/*";

#include <dirent.h>
