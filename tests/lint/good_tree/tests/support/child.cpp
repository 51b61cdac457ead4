// Tests may use POSIX directly.
#include <unistd.h>
