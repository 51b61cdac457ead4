// The rescan: reloads the master list and rebuilds every directory and its list cache.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "frontend/browser/catalogue_texts.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

namespace {

bool anyFolderExists(FileSystem& fs, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& folder) { return fs.directoryExists(folder); });
}

// The status text says what to fix; standard error says where the folders were looked for.
void reportMissingRomFolders(const std::vector<std::string>& romPaths) {
    std::string line = std::string("Arvello: ") + kNoRomFolderStatus;
    if (romPaths.empty()) {
        line += ": its roms line names no folder";
    } else {
        line += ": none of these ROM folders exists:";
        for (const std::string& folder : romPaths) {
            line += " \"" + folder + "\"";
        }
    }
    std::cerr << line << std::endl;
}

} // namespace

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
    std::string whyNoMasterList;
    if (!catalogue.masterList.load(m_fs, m_appDir, &whyNoMasterList)) {
        showStatus(kMasterListMissingStatus);
        std::cerr << "Arvello: no game list read: " << whyNoMasterList << "\n" << std::flush;
        return;
    }
    auto file = readDirsFile();
    if (!file) {
        return;
    }
    // Folders that are all gone (a disk not mounted, a typing error) would empty every list
    // and its cache; what was built before stays instead.
    if (!anyFolderExists(m_fs, file->romPaths)) {
        showStatus(kNoRomFolderStatus);
        reportMissingRomFolders(file->romPaths);
        return;
    }
    m_browsing.selection.setDirectory(0);
    m_main.rowList().clearItems();
    m_browsing.selection.setRow(-1);
    if (!letEventsRun()) {
        return;
    }
    clearArrays(catalogue);
    showStatus(kInitialisingStatus);
    OpenVdirs(*file);
    m_browsing.selection.setDirectory(0);
    populateList();
    m_browsing.selection.show();
}

} // namespace arv::frontend
