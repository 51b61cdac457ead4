// "Custom" rows start any program their set name names, so only the user's own custom.lst may
// make one: a downloaded list or a cache file could carry any path.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace arv::frontend {

// Whether AppDir's custom.lst has a line whose set name, read as the list reader reads it, is
// `romName`. False for an empty name and when the file cannot be read.
bool listedInCustomList(FileSystem& fs, const std::string& appDir, std::string_view romName);

} // namespace arv::frontend
