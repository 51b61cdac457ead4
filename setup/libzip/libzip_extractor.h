// The ZIP component on libzip.
#pragma once

#include "setup/zip_extractor.h"

namespace arv::setup {

// Implements ZipExtractor on libzip. Each call opens the archive again: entries only lists it, and
// extract checks the list and then writes it.
class LibzipExtractor final : public ZipExtractor {
public:
    std::optional<std::vector<ArchiveEntry>> entries(const std::string& archive,
                                                     std::string* error) override;
    bool extract(const std::string& archive, const std::string& destination,
                 const EntryRedirect& redirect, const StopCheck& stop, std::string* error) override;
};

} // namespace arv::setup
