// Start-up from the list cache: every cached directory read, the first one shown, and the
// position of the last run restored.
#include "frontend/catalogue/cached_lists.h"

#include <algorithm>
#include <cstddef>

#include "frontend/catalogue/current_directory_cache.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/catalogue/populate_list.h"
#include "frontend/catalogue/vdirs.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

int readCacheFiles(FrontEnd& frontEnd) {
    int count = 0;
    while (count < kMaxDirectories &&
           frontEnd.services.fs.fileExists(listCachePath(frontEnd.AppDir, count))) {
        frontEnd.currentDirectory = count;
        loadIntoArray(frontEnd);
        ++count;
    }
    return count;
}

// What the list shows: its rows, or the one "No Games Available" entry.
long long entryCount(const DirectoryList& list) {
    return static_cast<long long>(std::max<std::size_t>(list.size(), 1));
}

} // namespace

bool loadCachedLists(FrontEnd& frontEnd) {
    frontEnd.lastDirectory = readCacheFiles(frontEnd) - 1;
    if (frontEnd.catalogue.list(0).empty()) {
        return true;
    }
    if (!OpenVdirsInitial(frontEnd)) {
        return false;
    }
    frontEnd.currentDirectory = 0;
    populateList(frontEnd);
    frontEnd.catalogue.RefreshList();
    return true;
}

void restoreLastPosition(FrontEnd& frontEnd) {
    const Catalogue& catalogue = frontEnd.catalogue;
    const long long directory = frontEnd.bookKeeping.savedDirectory;
    const long long row = frontEnd.bookKeeping.savedRow;
    // Directories beyond the last one of dirs.ini are never shown, even when cached.
    if (catalogue.list(0).empty() || directory < 0 || directory > frontEnd.lastDirectory ||
        row < 0) {
        return;
    }
    const int savedDirectory = static_cast<int>(directory);
    if (row >= entryCount(catalogue.list(savedDirectory))) {
        return;
    }
    frontEnd.currentDirectory = savedDirectory;
    populateList(frontEnd);
    frontEnd.main.control("List1").setListIndex(static_cast<int>(row));
    catalogue.cabRefresh();
}

} // namespace arv::frontend
