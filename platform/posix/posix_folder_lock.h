// A folder lock held as an flock(2) on a file in the folder.
#pragma once

#include <vector>

#include "platform/folder_lock.h"

namespace arv {

class PosixFolderLock final : public FolderLock {
public:
    PosixFolderLock() = default;
    ~PosixFolderLock() override;
    PosixFolderLock(const PosixFolderLock&) = delete;
    PosixFolderLock& operator=(const PosixFolderLock&) = delete;

    FolderLockOutcome lock(std::string_view folder, std::string_view lockName) override;

private:
    std::vector<int> m_heldFiles;
};

} // namespace arv
