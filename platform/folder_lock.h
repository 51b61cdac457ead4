// Keeps a second copy of a program out of a folder the first one writes in. The system lets go
// of the lock when the process ends, however it ends, so a crash never leaves it behind.
#pragma once

#include <string_view>

namespace arv {

enum class FolderLockOutcome {
    Taken,          // ours until the process ends
    TakenByAnother, // another process holds it
    NotPossible,    // the folder takes no lock file: nobody can write there either
};

class FolderLock {
public:
    virtual ~FolderLock() = default;
    // Takes the lock of `folder`, kept in a file named `lockName` there.
    virtual FolderLockOutcome lock(std::string_view folder, std::string_view lockName) = 0;
};

} // namespace arv
