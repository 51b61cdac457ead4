// The ZIP component on libzip.
#pragma once

#include "setup/zip_extractor.h"

namespace arv::setup {

class LibzipExtractor final : public ZipExtractor {
public:
    bool extract(const std::string& archive, const std::string& destination,
                 const EntryRedirect& redirect, std::string* error) override;
};

} // namespace arv::setup
