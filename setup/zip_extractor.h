// The ZIP component the installer unpacks the front end with.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setup/archive_safety.h"

namespace arv::setup {

// Another host path for a file entry, given its name in the archive; nullopt writes it where
// the archive puts it. Asked just before the entry is written, so only for an archive that
// passed its checks.
using EntryRedirect = std::function<std::optional<std::string>(const std::string& entryName)>;
// Asked between entries and between pieces of a large one: true stops the work with a failure.
using StopCheck = std::function<bool()>;

class ZipExtractor {
public:
    virtual ~ZipExtractor() = default;

    // The archive's entries as stored, for the checks before anything is written; nullopt
    // with the text to show the user in `error` when the archive cannot be read.
    virtual std::optional<std::vector<ArchiveEntry>> entries(const std::string& archive,
                                                             std::string* error) = 0;
    // Unpacks the archive into `destination` (a host path of an existing folder), keeping its
    // folders and the run permission of its programs, or writing a file where `redirect`
    // (which may be empty) sends it. A file already there is unlinked first, never written
    // through, so a hard link to it keeps its contents. Every entry is checked first: an
    // unsafe one refuses the whole archive before anything is written. An entry is never
    // written beyond the size the archive declares. False with the text to show the user in
    // `error` when the archive is refused or cannot be read, an entry cannot be written, or
    // `stop` (which may be empty) asked to stop.
    virtual bool extract(const std::string& archive, const std::string& destination,
                         const EntryRedirect& redirect, const StopCheck& stop,
                         std::string* error) = 0;
};

} // namespace arv::setup
