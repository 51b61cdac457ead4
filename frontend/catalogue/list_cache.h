// The per-directory list cache AppDir\lists\ " <n>.lst": what start-up shows instead of
// building the directories again.
#pragma once

#include <memory>
#include <string>

#include "frontend/catalogue/directory_list.h"
#include "platform/file_system.h"

namespace arv::frontend {

// The cache file of a directory: the number written with a blank where a plus sign would
// go, so directory 0's file is " 0.lst".
std::string listCachePath(const std::string& appDir, int directory);

// Makes the lists folder when missing; false when it cannot be made.
bool createListsFolder(FileSystem& fs, const std::string& appDir);

// Adds the cache file with the list's rows, one "|" line each, to `caches`, which replaces
// every file of a rescan at once. The lists folder must exist.
bool writeListCache(FileBatch& caches, const std::string& appDir, int directory,
                    const DirectoryList& list);

// The rows of a cache file, up to the first line without a set name; lines with fewer than
// 14 fields leave the rest empty. The rows go into `rows`, which the lists of one catalogue
// share.
DirectoryList readListCache(FileSystem& fs, const std::string& appDir, int directory,
                            std::shared_ptr<RowStore> rows = std::make_shared<RowStore>());

} // namespace arv::frontend
