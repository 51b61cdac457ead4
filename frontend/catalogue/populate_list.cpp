// Fills the browser's row list, path label and logo for `currentDirectory`.
#include "frontend/catalogue/populate_list.h"

#include <string>

#include "common/paths.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// The logo is fitted into the skin's `xlogo` box; without the skin's flag, the box or the
// file, the logo is hidden and emptied.
void showDirectoryLogo(FrontEnd& frontEnd, const VirtualDirectory& directory) {
    ui::Control* logo = frontEnd.main.findControl("logo");
    if (!logo) {
        return;
    }
    const ui::Control* box = frontEnd.main.findControl("xlogo");
    const std::string path = joinPath(joinPath(frontEnd.AppDir, "logos"), directory.logoFile);
    if (!frontEnd.catalogue.showLogo() || !box || !frontEnd.services.fs.fileExists(path)) {
        logo->setVisible(false);
        logo->clearPicture();
        return;
    }
    logo->setVisible(true);
    PictureLoader& loader = frontEnd.pictureLoader;
    loader.setUsePlaceholder(false);
    loader.LoadPng(path, *logo, box->height(), box->width(), box->top(), box->left());
}

} // namespace

void populateList(FrontEnd& frontEnd) {
    ui::Control& rowList = frontEnd.main.control("List1");
    rowList.clearItems();
    const Catalogue& catalogue = frontEnd.catalogue;
    const VirtualDirectory& directory = catalogue.directory(frontEnd.currentDirectory);
    frontEnd.main.control("lblPath").setText(directory.caption);
    showDirectoryLogo(frontEnd, directory);
    const DirectoryList& rows = catalogue.list(frontEnd.currentDirectory);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        rowList.addItem(std::string(rows.description(row)));
    }
    if (rowList.items().empty()) {
        rowList.addItem(kNoGamesEntry);
    }
    rowList.setListIndex(0);
}

} // namespace arv::frontend
