// Includes inside comments are not includes.
#include <string>

/* Folders were once read with
#include <dirent.h>
   before the file system service. */
// #include <unistd.h>
