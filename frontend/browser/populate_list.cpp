// Fills the browser's row list, path label and logo for the selected directory.
#include <string>

#include "common/paths.h"
#include "frontend/browser/catalogue_texts.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

// Hidden and cleared when the skin turns logos off or the file is missing under the logos folder;
// otherwise loaded, without the placeholder, into the bounds of `logoBox`.
void CatalogueView::showDirectoryLogo(const VirtualDirectory& directory) {
    ui::Control& logo = m_main.logoPicture();
    const ui::Control& box = m_main.logoBox();
    const std::string path = joinPath(joinPath(m_appDir, "logos"), directory.logoFile);
    if (!m_skinLayout.showLogo || !m_fs.fileExists(path)) {
        logo.setVisible(false);
        logo.clearPicture();
        return;
    }
    logo.setVisible(true);
    PictureLoader& loader = m_pictureLoader;
    loader.setUsePlaceholder(false);
    loader.LoadPng(path, logo, box.height(), box.width(), box.top(), box.left());
}

void CatalogueView::populateList() {
    ui::Control& rowList = m_main.rowList();
    rowList.clearItems();
    const Catalogue& catalogue = m_catalogue;
    const VirtualDirectory& directory = catalogue.directory(m_browsing.selection.directory());
    m_main.pathLabel().setText(directory.caption);
    showDirectoryLogo(directory);
    const DirectoryList& rows = catalogue.list(m_browsing.selection.directory());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rowList.addItem(std::string(rows.description(row)));
    }
    // Only the directory is noted and the index marked stale; `titles` rebuilds it on first use,
    // so a directory never searched or letter-jumped costs no indexing.
    m_titlesDirectory = m_browsing.selection.directory();
    m_titlesIndexed = false;
    // An empty directory still shows one entry, so row 0, set below, is there in the list.
    if (rowList.items().empty()) {
        rowList.addItem(kNoGamesEntry);
    }
    m_browsing.selection.setRow(0);
}

const TitleIndex& CatalogueView::titles() {
    // Rebuilt once per populated directory, from `m_titlesDirectory`; later calls return the same
    // index until `populateList` marks it stale again.
    if (!m_titlesIndexed) {
        m_titles.rebuild(m_catalogue.list(m_titlesDirectory));
        m_titlesIndexed = true;
    }
    return m_titles;
}

} // namespace arv::frontend
