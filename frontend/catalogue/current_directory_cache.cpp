// The cache file of one directory, written after the directory is built and read at start-up.
#include "frontend/catalogue/current_directory_cache.h"

#include "common/ignore_failure.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/list_cache.h"

namespace arv::frontend {

void WriteLists(FileBatch& caches, const std::string& appDir, const Catalogue& catalogue,
                int directory) {
    ignoreFailure(
        [&] { return writeListCache(caches, appDir, directory, catalogue.list(directory)); });
}

void loadIntoArray(FileSystem& fs, const std::string& appDir, Catalogue& catalogue, int directory) {
    catalogue.listFor(directory) = readListCache(fs, appDir, directory, catalogue.rows);
}

} // namespace arv::frontend
