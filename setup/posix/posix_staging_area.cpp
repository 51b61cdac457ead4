// The staging folder of an all-or-nothing install on a POSIX file system: hard links for the
// old tree, one renameat2(RENAME_EXCHANGE) to swap the new one in.
#include "setup/posix/posix_staging_area.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "common/ignore_failure.h"
#include "setup/posix/posix_calls.h"

namespace arv::setup {

namespace fs = std::filesystem;

namespace {

// What the install folder's staging folders start with; a random tail follows.
std::string stagingPrefixOf(const fs::path& target) {
    return "." + target.filename().string() + ".setup-";
}

// The folder the install really is: a symbolic link to it is followed, so the swap happens
// where the files are.
fs::path realTarget(const std::string& installFolder) {
    fs::path target = fs::path(installFolder);
    if (!target.has_filename()) {
        target = target.parent_path();
    }
    std::error_code error;
    if (fs::is_symlink(target, error)) {
        const fs::path real = fs::canonical(target, error);
        if (!error) {
            return real;
        }
    }
    return target;
}

// One entry of the old tree into the staging tree: folders made, files hard-linked (copied
// where the file system will not link them), symbolic links made anew.
bool replicateEntry(const fs::directory_entry& entry, const fs::path& to, std::string* error) {
    std::error_code failure;
    const fs::file_status status = entry.symlink_status(failure);
    const std::string from = entry.path().string();
    if (fs::is_directory(status)) {
        const auto permissions = static_cast<mode_t>(status.permissions()) & 0777;
        if (::mkdir(to.c_str(), permissions) != 0) {
            return fail(error,
                        "Cannot create the folder " + to.string() + ": " + systemReason(errno));
        }
        return true;
    }
    if (fs::is_symlink(status)) {
        fs::create_symlink(fs::read_symlink(entry.path(), failure), to, failure);
    } else if (fs::is_regular_file(status) && ::link(from.c_str(), to.c_str()) != 0) {
        fs::copy_file(entry.path(), to, failure);
    }
    if (failure) {
        return fail(error, "Cannot copy " + from + " to " + to.string() + ": " + failure.message());
    }
    return true;
}

bool replicate(const fs::path& from, const fs::path& to, const StopCheck& stop,
               std::string* error) {
    std::error_code failure;
    fs::recursive_directory_iterator walk(from, failure);
    for (; !failure && walk != fs::recursive_directory_iterator(); walk.increment(failure)) {
        if (stop && stop()) {
            return fail(error, "Stopped.");
        }
        if (!replicateEntry(*walk, to / walk->path().lexically_relative(from), error)) {
            return false;
        }
    }
    if (failure) {
        return fail(error, "Cannot read " + from.string() + ": " + failure.message());
    }
    return true;
}

// The staged files reach the disk before the swap, so a power cut after it finds them.
void syncFileSystemOf(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ignoreFailure([fd] { return ::syncfs(fd); });
        ::close(fd);
    }
}

bool exchange(const fs::path& staged, const fs::path& target, std::string* error) {
    if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return fail(error, "Cannot put the new install in the place of " + target.string() + ": " +
                               systemReason(errno));
    }
    // A file system without the exchange: two renames, the old tree first out of the way.
    // Only a kill between them leaves no install folder, with the old tree beside it.
    const fs::path old = staged.string() + ".old";
    if (::rename(target.c_str(), old.c_str()) != 0) {
        return fail(error, "Cannot move " + target.string() + " aside: " + systemReason(errno));
    }
    if (::rename(staged.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ignoreFailure([&] { return ::rename(old.c_str(), target.c_str()); });
        return fail(error, "Cannot put the new install in the place of " + target.string() + ": " +
                               systemReason(code));
    }
    return ::rename(old.c_str(), staged.c_str()) == 0;
}

} // namespace

bool PosixStagingArea::checkWritable(const std::string& root, std::string* error) {
    std::error_code failure;
    fs::create_directories(root, failure);
    if (failure) {
        return fail(error,
                    "Cannot create the root folder " + root + ": " + failure.message() + ".");
    }
    std::string probe = (fs::path(root) / ".arvello-setup-check-XXXXXX").string();
    if (::mkdtemp(probe.data()) == nullptr) {
        return fail(error,
                    "Cannot write to the root folder " + root + ": " + systemReason(errno) + ".");
    }
    ::rmdir(probe.c_str());
    return true;
}

std::optional<std::uint64_t> PosixStagingArea::freeBytes(const std::string& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

void PosixStagingArea::removeLeftovers(const std::string& installFolder) {
    const fs::path target = realTarget(installFolder);
    const std::string prefix = stagingPrefixOf(target);
    std::error_code failure;
    std::vector<fs::path> leftovers;
    fs::directory_iterator walk(target.parent_path(), failure);
    for (; !failure && walk != fs::directory_iterator(); walk.increment(failure)) {
        if (walk->path().filename().string().starts_with(prefix) &&
            fs::is_directory(walk->symlink_status(failure))) {
            leftovers.push_back(walk->path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        // Killed between the two renames of the fallback: the old tree is the install.
        if (leftover.extension() == ".old" && !fs::exists(fs::symlink_status(target, failure)) &&
            ::rename(leftover.c_str(), target.c_str()) == 0) {
            continue;
        }
        fs::remove_all(leftover, failure);
    }
}

std::optional<std::string> PosixStagingArea::stage(const std::string& installFolder,
                                                   const StopCheck& stop, std::string* error) {
    const fs::path target = realTarget(installFolder);
    std::string staged = (target.parent_path() / (stagingPrefixOf(target) + "XXXXXX")).string();
    if (::mkdtemp(staged.data()) == nullptr) {
        fail(error, "Cannot create a folder in " + target.parent_path().string() + ": " +
                        systemReason(errno) + ".");
        return std::nullopt;
    }
    struct stat old {};
    const bool reinstall = ::lstat(target.c_str(), &old) == 0;
    if (reinstall && !S_ISDIR(old.st_mode)) {
        discard(staged);
        fail(error, target.string() + " is a file, not a folder.");
        return std::nullopt;
    }
    const mode_t permissions = reinstall ? (old.st_mode & 0755) : (0755 & ~currentUmask());
    if (::chmod(staged.c_str(), permissions) != 0) {
        fail(error, "Cannot set the permissions of " + staged + ": " + systemReason(errno));
        discard(staged);
        return std::nullopt;
    }
    if (reinstall && !replicate(target, staged, stop, error)) {
        discard(staged);
        return std::nullopt;
    }
    return staged;
}

bool PosixStagingArea::commit(const std::string& staged, const std::string& installFolder,
                              std::string* error) {
    const fs::path target = realTarget(installFolder);
    syncFileSystemOf(staged);
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0) {
        if (::renameat2(AT_FDCWD, staged.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) ==
            0) {
            return true;
        }
        // A file system without the flag: nothing stands at the target to be replaced.
        if ((errno != EINVAL && errno != ENOSYS) || ::rename(staged.c_str(), target.c_str()) != 0) {
            return fail(error, "Cannot put the new install in the place of " + target.string() +
                                   ": " + systemReason(errno));
        }
        return true;
    }
    if (!exchange(staged, target, error)) {
        return false;
    }
    discard(staged);
    return true;
}

void PosixStagingArea::discard(const std::string& staged) {
    std::error_code ignored;
    fs::remove_all(staged, ignored);
}

} // namespace arv::setup
