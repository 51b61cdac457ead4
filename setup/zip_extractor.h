// The ZIP component the installer unpacks the front end with.
#pragma once

#include <string>

namespace arv::setup {

class ZipExtractor {
public:
    virtual ~ZipExtractor() = default;

    // Unpacks the archive into `destination` (a host path of an existing folder), keeping its
    // folders and the run permission of its programs and overwriting files already there.
    // Every entry is checked first: an unsafe one refuses the whole archive before anything is
    // written. False with the text to show the user in `error` when the archive is refused or
    // cannot be read, or an entry cannot be written.
    virtual bool extract(const std::string& archive, const std::string& destination,
                         std::string* error) = 0;
};

} // namespace arv::setup
