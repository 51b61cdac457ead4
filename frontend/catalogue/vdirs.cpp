// The two readers of dirs.ini: the rescan's, which builds and caches every directory, and
// start-up's, which takes only what the browser shows.
#include "frontend/catalogue/vdirs.h"

#include <optional>
#include <string>

#include "common/paths.h"
#include "frontend/catalogue/catalogue_builder.h"
#include "frontend/catalogue/current_directory_cache.h"
#include "frontend/catalogue/dirs_file.h"
#include "frontend/catalogue/number_text.h"
#include "frontend/catalogue/rom_locator.h"
#include "frontend/catalogue/status_text.h"
#include "frontend/launcher/exit_sequence.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// The front end cannot browse without the file, so a missing or damaged one ends it.
std::optional<DirsFile> readDirsFile(FrontEnd& frontEnd) {
    const auto text = frontEnd.services.fs.readFile(joinPath(frontEnd.AppDir, kDirsFileName));
    // error starts as the missing-file message and is handed to parseDirsFile by pointer. The
    // message box shows whatever it holds when no file results.
    std::string error = kDirsMissingMessage;
    std::optional<DirsFile> file;
    if (text) {
        file = parseDirsFile(*text, &error);
    }
    // The exit sequence runs before the empty result goes back, so callers only have to stop and
    // return false.
    if (!file) {
        frontEnd.services.desktop.messageBox(error);
        exitFrontEnd(frontEnd);
    }
    return file;
}

void takeFolders(Catalogue& catalogue, DirsFile& file) {
    // These moves leave the parsed file's folder members moved-from. directories is cleared so the
    // callers' push_backs start from an empty list.
    catalogue.romPaths = std::move(file.romPaths);
    catalogue.primaryArtworkDir = std::move(file.primaryArtworkDir);
    catalogue.artworkDirs = std::move(file.artworkDirs);
    catalogue.directories.clear();
}

void buildDirectory(FrontEnd& frontEnd, CatalogueBuilder& builder,
                    const DirectoryDefinition& definition) {
    // The index comes from frontEnd.currentDirectory, which OpenVdirs advances after each call.
    // The status text and the listFor slot therefore follow definition order, and each list is
    // written out before the next is built.
    const int index = frontEnd.currentDirectory;
    showStatus(frontEnd, kCheckingStatus + signedNumberText(index));
    frontEnd.catalogue.listFor(index) =
        builder.SetupLists(definition.entries, definition.directory.useClones, definition.filters);
    WriteLists(frontEnd);
}

} // namespace

bool OpenVdirs(FrontEnd& frontEnd) {
    auto file = readDirsFile(frontEnd);
    if (!file) {
        return false;
    }
    Catalogue& catalogue = frontEnd.catalogue;
    takeFolders(catalogue, *file);
    // One ROM locator and one builder serve every directory of the loop. The extension is read
    // from the locator only after all directories are built.
    RescanRomLocator roms(frontEnd.services.fs, frontEnd.AppDir, catalogue.romPaths);
    CatalogueBuilder builder(catalogue.masterList, roms);
    frontEnd.currentDirectory = 0;
    for (const DirectoryDefinition& definition : file->directories) {
        catalogue.directories.push_back(definition.directory);
        buildDirectory(frontEnd, builder, definition);
        ++frontEnd.currentDirectory;
    }
    catalogue.currentExtension = roms.currentExtension();
    // With no definitions currentDirectory stays 0, so lastDirectory becomes -1.
    frontEnd.lastDirectory = frontEnd.currentDirectory - 1;
    frontEnd.main.control("lblStatus").setVisible(false);
    return true;
}

bool OpenVdirsInitial(FrontEnd& frontEnd) {
    auto file = readDirsFile(frontEnd);
    if (!file) {
        return false;
    }
    Catalogue& catalogue = frontEnd.catalogue;
    takeFolders(catalogue, *file);
    for (const DirectoryDefinition& definition : file->directories) {
        catalogue.directories.push_back(definition.directory);
    }
    // Nothing is built here. currentDirectory is set to the count, so lastDirectory is the last
    // index, or -1 when dirs.ini defines no directory.
    frontEnd.currentDirectory = static_cast<int>(catalogue.directories.size());
    frontEnd.lastDirectory = frontEnd.currentDirectory - 1;
    return true;
}

} // namespace arv::frontend
