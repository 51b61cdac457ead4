// The cache file of one directory, written after the directory is built and read at start-up.
#pragma once

#include <string>

#include "platform/file_system.h"

namespace arv::frontend {

class Catalogue;

// Adds the directory's cache file to the rescan's `caches`. A cache that cannot be written
// leaves the old file; the directory is still shown.
void WriteLists(FileBatch& caches, const std::string& appDir, const Catalogue& catalogue,
                int directory);
// Replaces the directory's list with its cache file's rows.
void loadIntoArray(FileSystem& fs, const std::string& appDir, Catalogue& catalogue, int directory);

} // namespace arv::frontend
