// The staging folder of an all-or-nothing install on a POSIX file system: hard links for the
// old tree, one renameat2(RENAME_EXCHANGE) to swap the new one in.
#pragma once

#include "setup/staging_area.h"

namespace arv::setup {

class PosixStagingArea final : public StagingArea {
public:
    bool checkWritable(const std::string& root, std::string* error) override;
    std::optional<std::uint64_t> freeBytes(const std::string& folder) override;
    void removeLeftovers(const std::string& installFolder) override;
    std::optional<std::string> stage(const std::string& installFolder, const StopCheck& stop,
                                     std::string* error) override;
    bool commit(const std::string& staged, const std::string& installFolder,
                std::string* error) override;
    void discard(const std::string& staged) override;
};

} // namespace arv::setup
