// Start-up from the list cache: every cached directory read, the first one shown, and the
// position of the last run restored.
#include <algorithm>
#include <cstddef>

#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/current_directory_cache.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// What the list shows: its rows, or the one "No Games Available" entry.
long long entryCount(const DirectoryList& list) {
    return static_cast<long long>(std::max<std::size_t>(list.size(), 1));
}

} // namespace

CatalogueView::CatalogueView(const Collaborators& with)
    : m_appDir(with.appDir), m_artwork(with.artwork), m_bookKeeping(with.bookKeeping),
      m_browserHooks(with.browserHooks), m_browsing(with.browsing), m_catalogue(with.catalogue),
      m_desktop(with.desktop), m_fs(with.fs), m_saveFailures(with.saveFailures),
      m_listPage(with.listPage), m_loop(with.loop), m_main(with.main),
      m_pictureLoader(with.pictureLoader), m_skinLayout(with.skinLayout) {}

int CatalogueView::readCacheFiles() {
    int count = 0;
    while (count < kMaxDirectories && m_fs.fileExists(listCachePath(m_appDir, count))) {
        m_browsing.selection.setDirectory(count);
        loadIntoArray(m_fs, m_appDir, m_catalogue, m_browsing.selection.directory());
        ++count;
    }
    return count;
}

bool CatalogueView::loadCachedLists() {
    m_browsing.lastDirectory = readCacheFiles() - 1;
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

void CatalogueView::restoreLastPosition() {
    const Catalogue& catalogue = m_catalogue;
    const long long directory = m_bookKeeping.savedDirectory;
    const long long row = m_bookKeeping.savedRow;
    // Directories beyond the last one of dirs.ini are never shown, even when cached.
    if (catalogue.list(0).empty() || directory < 0 || directory > m_browsing.lastDirectory ||
        row < 0) {
        return;
    }
    const int savedDirectory = static_cast<int>(directory);
    if (row >= entryCount(catalogue.list(savedDirectory))) {
        return;
    }
    m_browsing.selection.setDirectory(savedDirectory);
    populateList();
    m_browsing.selection.setRow(static_cast<int>(row));
}

} // namespace arv::frontend
