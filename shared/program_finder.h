// Finding the program a command line names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace arv {

// A name with a folder is taken relative to the current folder. A bare name is looked for
// in the current folder first, then in each folder of `searchPath` (":"-separated, the
// PATH value). Names match without regard to case; ".exe", ".scr" and ".bat" are dropped
// only when no file has the exact name. Only executable files count.
std::optional<std::string> findProgram(FileSystem& fs, std::string_view name,
                                       std::string_view searchPath);

} // namespace arv
