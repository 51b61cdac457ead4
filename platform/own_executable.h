// Where the running program lives: each program finds its folder from its own executable.
#pragma once

#include <string>

namespace arv {

// The real path of the running executable, symbolic links resolved.
std::string ownExecutablePath();
// The folder holding the running executable, with a trailing separator.
std::string ownExecutableFolder();

} // namespace arv
