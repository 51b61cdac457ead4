// The cache file of one directory, written after the directory is built and read at start-up.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace arv::frontend {

class Catalogue;

// A cache that cannot be written leaves the old file; the directory is still shown.
void WriteLists(FileSystem& fs, const std::string& appDir, const Catalogue& catalogue,
                int directory);
// Replaces the directory's list with its cache file's rows.
void loadIntoArray(FileSystem& fs, const std::string& appDir, Catalogue& catalogue, int directory);

} // namespace arv::frontend
