// The cache file of `currentDirectory`, written after the directory is built and read at
// start-up.
#include "frontend/catalogue/current_directory_cache.h"

#include "common/ignore_failure.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

void WriteLists(FrontEnd& frontEnd) {
    ignoreFailure([&] {
        return writeListCache(frontEnd.services.fs, frontEnd.AppDir, frontEnd.currentDirectory,
                              frontEnd.catalogue.list(frontEnd.currentDirectory));
    });
}

void loadIntoArray(FrontEnd& frontEnd) {
    frontEnd.catalogue.listFor(frontEnd.currentDirectory) =
        readListCache(frontEnd.services.fs, frontEnd.AppDir, frontEnd.currentDirectory);
}

} // namespace arv::frontend
