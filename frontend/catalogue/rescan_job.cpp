#include "frontend/catalogue/rescan_job.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "common/ignore_failure.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/catalogue_builder.h"
#include "frontend/catalogue/current_directory_cache.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/catalogue/number_text.h"
#include "frontend/catalogue/read_dirs_file.h"
#include "frontend/catalogue/rescan_texts.h"
#include "frontend/catalogue/rom_locator.h"

namespace arv::frontend {

namespace {

using Result = RescanOutcome::Result;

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

RescanJob::RescanJob(FileSystem& fs, const std::string& appDir, Catalogue& catalogue)
    : m_fs(fs), m_appDir(appDir), m_catalogue(catalogue) {}

RescanOutcome RescanJob::run(RescanProgress& progress) {
    if (!progress.mayGoOn(RescanProgress::Pause::BeforeReading)) {
        return {.result = Result::Stopped};
    }
    progress.show(kClearingStatus);
    // A rescan is how the player tells us ROM folders and lists changed on disk.
    m_fs.invalidateCache();
    std::string why;
    if (!m_catalogue.masterList.load(m_fs, m_appDir, &why)) {
        std::cerr << "Arvello: no game list read: " << why << "\n" << std::flush;
        return {.result = Result::NoMasterList, .reason = why};
    }
    std::optional<DirsFile> file = readDirsFile(m_fs, m_appDir, &why);
    if (!file) {
        return {.result = Result::DirsFileUnusable, .reason = why};
    }
    // Folders that are all gone (a disk not mounted, a typing error) would empty every list
    // and its cache; what was built before stays instead.
    if (!anyFolderExists(m_fs, file->romPaths)) {
        reportMissingRomFolders(file->romPaths);
        return {.result = Result::NoRomFolder};
    }
    if (!progress.mayGoOn(RescanProgress::Pause::BeforeRebuilding)) {
        return {.result = Result::Stopped};
    }
    clearArrays(m_catalogue);
    progress.show(kInitialisingStatus);
    return OpenVdirs(*file, progress);
}

RescanOutcome RescanJob::OpenVdirs(DirsFile& file, RescanProgress& progress) {
    Catalogue& catalogue = m_catalogue;
    takeFolders(catalogue, file);
    RescanRomLocator roms(m_fs, m_appDir, catalogue.romPaths);
    CatalogueBuilder builder(catalogue.masterList, roms, catalogue.rows);
    ignoreFailure([&] { return createListsFolder(m_fs, m_appDir); });
    const std::unique_ptr<FileBatch> caches = m_fs.beginBatch();
    int directory = 0;
    for (const DirectoryDefinition& definition : file.directories) {
        catalogue.directories.push_back(definition.directory);
        progress.show(kCheckingStatus + signedNumberText(directory));
        catalogue.listFor(directory) = builder.SetupLists(
            definition.entries, definition.directory.useClones, definition.filters);
        WriteLists(*caches, m_appDir, catalogue, directory);
        ++directory;
    }
    catalogue.currentExtension = roms.currentExtension();
    // The new lists stand either way; on the disk they replace the old ones all together.
    std::string whyNotSaved;
    if (!caches->commit(&whyNotSaved)) {
        return {.result = Result::ListsNotSaved, .directories = directory, .reason = whyNotSaved};
    }
    return {.result = Result::ListsWritten, .directories = directory};
}

} // namespace arv::frontend
