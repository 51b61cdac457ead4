// dirs.ini read from the AppDir, for the rescan and for start-up.
#pragma once

#include <optional>
#include <string>

#include "frontend/catalogue/dirs_file.h"
#include "platform/file_system.h"

namespace arv::frontend {

// The parsed file; nullopt with the message for the user in `error` when it is missing or
// damaged. Definitions beyond kMaxDirectories are left out and said on standard error.
std::optional<DirsFile> readDirsFile(FileSystem& fs, const std::string& appDir, std::string* error);

} // namespace arv::frontend
