// The rescan: reloads the master list and rebuilds every directory and its list cache.
#include "frontend/browser/catalogue_texts.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

namespace {} // namespace

bool CatalogueView::letEventsRun() {
    m_loop.doEvents();
    return !m_loop.quitting();
}

void CatalogueView::showStatusLabel() {
    ui::Control& status = m_main.statusLabel();
    status.setVisible(true);
    status.bringToFront();
    showStatus(kClearingStatus);
}

void CatalogueView::refreshIt() {
    if (!letEventsRun()) {
        return;
    }
    showStatusLabel();
    // A rescan is how the player tells us ROM folders and lists changed on disk.
    m_fs.invalidateCache();
    Catalogue& catalogue = m_catalogue;
    // Without a master list nothing else changes, the shown directory included.
    if (!catalogue.masterList.load(m_fs, m_appDir)) {
        showStatus(kMasterListMissingStatus);
        return;
    }
    m_browsing.currentDirectory = 0;
    m_main.rowList().clearItems();
    if (!letEventsRun()) {
        return;
    }
    clearArrays(catalogue);
    showStatus(kInitialisingStatus);
    if (!OpenVdirs()) {
        return;
    }
    m_browsing.currentDirectory = 0;
    populateList();
    m_listPage.RefreshList();
    m_artwork.cabRefresh();
}

} // namespace arv::frontend
