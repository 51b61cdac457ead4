// Start-up from the list cache: every cached directory read, the first one shown, and the
// position of the last run restored.
#include <algorithm>
#include <cstddef>

#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/current_directory_cache.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/presentation/list_page.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

namespace {

// What the list shows: its rows, or the one "No Games Available" entry.
long long entryCount(const DirectoryList& list) {
    return static_cast<long long>(std::max<std::size_t>(list.size(), 1));
}

} // namespace

CatalogueView::CatalogueView(const Collaborators& with)
    : m_appDir(with.appDir), m_browserHooks(with.browserHooks), m_browsing(with.browsing),
      m_catalogue(with.catalogue), m_desktop(with.desktop), m_fs(with.fs),
      m_saveFailures(with.saveFailures), m_listPage(with.listPage), m_loop(with.loop),
      m_main(with.main), m_pictureLoader(with.pictureLoader), m_skinLayout(with.skinLayout) {}

int CatalogueView::readCacheFiles() {
    int count = 0;
    while (count < kMaxDirectories && m_fs.fileExists(listCachePath(m_appDir, count))) {
        loadIntoArray(m_fs, m_appDir, m_catalogue, count);
        ++count;
    }
    return count;
}

bool CatalogueView::loadCachedLists() {
    const int cached = readCacheFiles();
    m_browsing.lastDirectory = cached - 1;
    // Until a directory is shown, the position is the last directory read.
    if (cached > 0) {
        m_browsing.selection.setDirectory(cached - 1);
    }
    if (m_catalogue.list(0).empty()) {
        return true;
    }
    if (!OpenVdirsInitial()) {
        return false;
    }
    m_browsing.selection.setDirectory(0);
    populateList();
    m_listPage.RefreshList();
    return true;
}

void CatalogueView::restoreLastPosition(long long savedDirectory, long long savedRow) {
    const Catalogue& catalogue = m_catalogue;
    // Directories beyond the last one of dirs.ini are never shown, even when cached.
    if (catalogue.list(0).empty() || savedDirectory < 0 ||
        savedDirectory > m_browsing.lastDirectory || savedRow < 0) {
        return;
    }
    const int directory = static_cast<int>(savedDirectory);
    if (savedRow >= entryCount(catalogue.list(directory))) {
        return;
    }
    m_browsing.selection.setDirectory(directory);
    populateList();
    m_browsing.selection.setRow(static_cast<int>(savedRow));
}

} // namespace arv::frontend
