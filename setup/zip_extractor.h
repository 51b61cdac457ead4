// The ZIP component the installer unpacks the front end with.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace arv::setup {

// Another host path for a file entry, given its name in the archive; nullopt writes it where
// the archive puts it. Asked just before the entry is written, so only for an archive that
// passed its checks.
using EntryRedirect = std::function<std::optional<std::string>(const std::string& entryName)>;

class ZipExtractor {
public:
    virtual ~ZipExtractor() = default;

    // Unpacks the archive into `destination` (a host path of an existing folder), keeping its
    // folders and the run permission of its programs and overwriting files already there, or
    // writing a file where `redirect` (which may be empty) sends it. Every entry is checked
    // first: an unsafe one refuses the whole archive before anything is written. False with
    // the text to show the user in `error` when the archive is refused or cannot be read, or an
    // entry cannot be written.
    virtual bool extract(const std::string& archive, const std::string& destination,
                         const EntryRedirect& redirect, std::string* error) = 0;
};

} // namespace arv::setup
