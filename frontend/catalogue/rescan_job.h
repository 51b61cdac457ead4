// The rescan without a screen: reloads the master list and dirs.ini, builds every directory's
// list and replaces their cache files together. Whoever runs it shows its progress and outcome.
#pragma once

#include <string>

#include "frontend/catalogue/dirs_file.h"
#include "platform/file_system.h"

namespace arv::frontend {

class Catalogue;

// Where the rescan tells how far it is, and asks whether it may go on.
class RescanProgress {
public:
    // The two points where the rescan lets the program's events run.
    enum class Pause {
        // Before anything is read.
        BeforeReading,
        // Once the files are read, before the lists are emptied and built again.
        BeforeRebuilding,
    };

    virtual ~RescanProgress() = default;
    // A status text of rescan_texts.h: clearing, initialising, then checking each directory.
    virtual void show(const std::string& text) = 0;
    // False when the program is ending, which stops the rescan.
    virtual bool mayGoOn(Pause pause) = 0;
};

struct RescanOutcome {
    enum class Result {
        // Every directory built, its cache files replaced.
        ListsWritten,
        // Every directory built, but their cache files could not be saved; the old ones stay.
        ListsNotSaved,
        // Nothing changed: no master list, no usable dirs.ini, or none of its ROM folders.
        NoMasterList,
        DirsFileUnusable,
        NoRomFolder,
        // The program is ending.
        Stopped,
    };

    Result result = Result::Stopped;
    // The directories built, when the lists were built.
    int directories = 0;
    // Why the master list was not read, dirs.ini's message for the user, or why the lists
    // were not saved (empty when the file system gave no reason).
    std::string reason = {};
};

class RescanJob final {
public:
    RescanJob(FileSystem& fs, const std::string& appDir, Catalogue& catalogue);

    // Without a master list, a usable dirs.ini or an existing ROM folder, the catalogue's
    // lists and the cache files stay as they were.
    RescanOutcome run(RescanProgress& progress);

private:
    // Builds every directory and adds its cache file to one batch, put in place after the last.
    RescanOutcome OpenVdirs(DirsFile& file, RescanProgress& progress);

    FileSystem& m_fs;
    const std::string& m_appDir;
    Catalogue& m_catalogue;
};

} // namespace arv::frontend
