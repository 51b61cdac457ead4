// The lock file is opened close-on-exec: a game the front end starts must not inherit the lock
// and keep it after the front end has gone.
#include "platform/posix/posix_folder_lock.h"

#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace arv {

PosixFolderLock::~PosixFolderLock() {
    for (const int file : m_heldFiles) {
        ::close(file);
    }
}

FolderLockOutcome PosixFolderLock::lock(std::string_view folder, std::string_view lockName) {
    const std::string path = std::string(folder) + "/" + std::string(lockName);
    int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        // Another user's lock file still locks; reading is all flock needs.
        file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (file < 0) {
        return FolderLockOutcome::NotPossible;
    }
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return FolderLockOutcome::TakenByAnother;
    }
    m_heldFiles.push_back(file);
    return FolderLockOutcome::Taken;
}

} // namespace arv
