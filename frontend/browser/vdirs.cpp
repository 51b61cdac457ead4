// The two readers of dirs.ini: the rescan's, which builds and caches every directory, and
// start-up's, which takes only what the browser shows.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_texts.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/catalogue_builder.h"
#include "frontend/catalogue/current_directory_cache.h"
#include "frontend/catalogue/dirs_file.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/catalogue/number_text.h"
#include "frontend/catalogue/rom_locator.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/save_failures.h"

namespace arv::frontend {

namespace {

void takeFolders(Catalogue& catalogue, DirsFile& file) {
    catalogue.romPaths = std::move(file.romPaths);
    catalogue.primaryArtworkDir = std::move(file.primaryArtworkDir);
    catalogue.artworkDirs = std::move(file.artworkDirs);
    catalogue.directories.clear();
}

} // namespace

std::optional<DirsFile> CatalogueView::readDirsFile() {
    const auto text = m_fs.readFile(joinPath(m_appDir, kDirsFileName));
    std::string error = kDirsMissingMessage;
    std::optional<DirsFile> file;
    if (text) {
        file = parseDirsFile(*text, m_appDir, &error);
    }
    if (!file) {
        m_desktop.messageBox(error);
        callHook(m_browserHooks.exitAfterError);
    } else if (file->directoriesLeftOut > 0) {
        std::cerr << "Arvello: dirs.ini defines " << file->directoriesLeftOut
                  << " directories more than the " << kMaxDirectories
                  << " the front end keeps; they are left out\n"
                  << std::flush;
    }
    return file;
}

void CatalogueView::buildDirectory(CatalogueBuilder& builder, FileBatch& caches,
                                   const DirectoryDefinition& definition) {
    const int index = m_browsing.selection.directory();
    showStatus(kCheckingStatus + signedNumberText(index));
    m_catalogue.listFor(index) =
        builder.SetupLists(definition.entries, definition.directory.useClones, definition.filters);
    WriteLists(caches, m_appDir, m_catalogue, m_browsing.selection.directory());
}

void CatalogueView::OpenVdirs(DirsFile& file) {
    Catalogue& catalogue = m_catalogue;
    takeFolders(catalogue, file);
    RescanRomLocator roms(m_fs, m_appDir, catalogue.romPaths);
    CatalogueBuilder builder(catalogue.masterList, roms, catalogue.rows);
    ignoreFailure([&] { return createListsFolder(m_fs, m_appDir); });
    const std::unique_ptr<FileBatch> caches = m_fs.beginBatch();
    m_browsing.selection.setDirectory(0);
    for (const DirectoryDefinition& definition : file.directories) {
        catalogue.directories.push_back(definition.directory);
        buildDirectory(builder, *caches, definition);
        m_browsing.selection.setDirectory(m_browsing.selection.directory() + 1);
    }
    catalogue.currentExtension = roms.currentExtension();
    m_browsing.lastDirectory = m_browsing.selection.directory() - 1;
    m_main.statusLabel().setVisible(false);
    // The new lists are shown either way; on the disk they replace the old ones all together.
    m_saveFailures.attempt(kListsNotSaved,
                           [&caches](std::string* error) { return caches->commit(error); });
    callHook(m_browserHooks.directoriesRead);
}

bool CatalogueView::OpenVdirsInitial() {
    auto file = readDirsFile();
    if (!file) {
        return false;
    }
    Catalogue& catalogue = m_catalogue;
    takeFolders(catalogue, *file);
    for (const DirectoryDefinition& definition : file->directories) {
        catalogue.directories.push_back(definition.directory);
    }
    m_browsing.selection.setDirectory(static_cast<int>(catalogue.directories.size()));
    m_browsing.lastDirectory = m_browsing.selection.directory() - 1;
    callHook(m_browserHooks.directoriesRead);
    return true;
}

} // namespace arv::frontend
