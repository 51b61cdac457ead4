// Start-up's reading of dirs.ini, which takes only what the browser shows, and the end of the
// program when the file is missing or damaged.
#include <optional>
#include <string>

#include "common/call_hook.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/read_dirs_file.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

void CatalogueView::endForDirsFile(const std::string& error) {
    m_desktop.messageBox(error);
    callHook(m_browserHooks.exitAfterError);
}

bool CatalogueView::OpenVdirsInitial() {
    std::string error;
    std::optional<DirsFile> file = readDirsFile(m_fs, m_appDir, &error);
    if (!file) {
        endForDirsFile(error);
        return false;
    }
    Catalogue& catalogue = m_catalogue;
    takeFolders(catalogue, *file);
    for (const DirectoryDefinition& definition : file->directories) {
        catalogue.directories.push_back(definition.directory);
    }
    m_browsing.lastDirectory = static_cast<int>(catalogue.directories.size()) - 1;
    callHook(m_browserHooks.directoriesRead);
    return true;
}

} // namespace arv::frontend
