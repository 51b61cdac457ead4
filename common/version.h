// The release's version, shown by every program's --version and in the installer's texts.
#pragma once

// A string literal, so texts can be joined with it where they are written. It is the CMake
// project's version, set for targets that link arv_version.
#ifndef ARV_VERSION
#error "ARV_VERSION comes from linking the arv_version target"
#endif
