// POSIX file operations behind the seam: names matched without regard to case from cached
// folder listings, whole-file writes through a temporary file renamed over the target.
#include "platform/posix/posix_file_system.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/paths.h"
#include "common/text_compare.h"
#include "common/wildcard.h"

namespace arv {

namespace {

constexpr std::size_t kChunkSize = 1 << 16;
constexpr int kTempNameAttempts = 100;
constexpr mode_t kPermissionBits = 0777;
constexpr std::string_view kTempSuffix = ".tmp";
// More digits than a process id has would overflow pid_t.
constexpr std::size_t kMaxPidDigits = 9;
// As many links as the kernel follows in one path before it calls it a loop.
constexpr int kMaxLinksFollowed = 40;

// Owns a file descriptor so that every early return closes it.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : m_fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { close(); }

    explicit operator bool() const { return m_fd >= 0; }
    int get() const { return m_fd; }
    // Closes now so that the caller sees a late write error.
    int close() { return m_fd < 0 ? 0 : ::close(std::exchange(m_fd, -1)); }

private:
    int m_fd;
};

// Reads errno before anything else can change it.
std::string systemFailure(const char* action, const std::string& path) {
    const int code = errno;
    return std::string(action) + " \"" + path + "\": " + std::generic_category().message(code);
}

bool fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
    return false;
}

// Both separators become "/" and runs of them one.
std::string normalizeSeparators(std::string_view path) {
    std::string result;
    result.reserve(path.size());
    for (const char c : path) {
        if (!isPathSeparator(c)) {
            result += c;
        } else if (result.empty() || result.back() != '/') {
            result += '/';
        }
    }
    return result;
}

std::vector<std::string_view> splitComponents(std::string_view path) {
    std::vector<std::string_view> components;
    while (!path.empty()) {
        const auto end = path.find('/');
        if (end != 0) {
            components.push_back(path.substr(0, end));
        }
        if (end == std::string_view::npos) {
            break;
        }
        path.remove_prefix(end + 1);
    }
    return components;
}

std::string currentFolder() {
    std::string buffer(256, '\0');
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

// Moves an absolute folder path into `component`. ".." is taken lexically: the listing used
// to match later names is the textual parent, while the path handed back keeps the "..".
void stepInto(std::string& absoluteFolder, std::string_view component) {
    if (absoluteFolder.empty() || component == ".") {
        return;
    }
    if (component == "..") {
        const auto last = absoluteFolder.find_last_of('/');
        absoluteFolder.resize(last == 0 ? 1 : last);
        return;
    }
    if (absoluteFolder.back() != '/') {
        absoluteFolder += '/';
    }
    absoluteFolder += component;
}

// The cache key of a host folder path: absolute, without "." or "..", no trailing "/".
std::string absoluteFolderOf(std::string_view hostFolder) {
    std::string folder = (!hostFolder.empty() && hostFolder.front() == '/') ? "/" : currentFolder();
    for (const auto component : splitComponents(hostFolder)) {
        stepInto(folder, component);
    }
    return folder;
}

// The file type bits of a listed entry; symbolic links count as what they point to.
mode_t entryType(int folderFd, const dirent& entry) {
    switch (entry.d_type) {
    case DT_REG:
        return S_IFREG;
    case DT_DIR:
        return S_IFDIR;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return 0;
    }
    struct stat info {};
    return fstatat(folderFd, entry.d_name, &info, 0) == 0 ? (info.st_mode & S_IFMT) : 0;
}

std::optional<struct stat> statOf(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return info;
}

ssize_t readSome(int fd, char* buffer, std::size_t size) {
    ssize_t count = 0;
    do {
        count = ::read(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t count = ::write(fd, data.data(), data.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Fills an open temporary file; on failure sets the text saying why.
using FillFunction = std::function<bool(int fd, std::string& failure)>;

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that made a temporary file of the name createTempBeside gives, "." + target
// name + "." + process id + "-" + number + ".tmp"; nullopt for any other name.
std::optional<pid_t> tempOwner(std::string_view name) {
    if (!name.starts_with('.') || !name.ends_with(kTempSuffix)) {
        return std::nullopt;
    }
    name.remove_suffix(kTempSuffix.size());
    const auto dash = name.find_last_of('-');
    if (dash == std::string_view::npos || !allDigits(name.substr(dash + 1))) {
        return std::nullopt;
    }
    const auto dot = name.find_last_of('.', dash);
    const std::string_view pid =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1, dash - dot - 1);
    // The target's name between the leading "." and this one is never empty.
    if (dot < 2 || !allDigits(pid) || pid.size() > kMaxPidDigits) {
        return std::nullopt;
    }
    return static_cast<pid_t>(std::stol(std::string(pid)));
}

// A process of our own still writing, or one that took over the number, keeps its files.
bool hasEnded(pid_t process) {
    return process != getpid() && ::kill(process, 0) != 0 && errno == ESRCH;
}

UniqueFd createTempBeside(const std::string& target, std::string& tempPath) {
    static std::atomic<unsigned> tempNumber{0};
    const std::string prefix =
        parentFolderOf(target) + "." + fileNameOf(target) + "." + std::to_string(getpid()) + "-";
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        tempPath = prefix + std::to_string(tempNumber++) + ".tmp";
        UniqueFd fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd || errno != EEXIST) {
            return fd;
        }
    }
    return UniqueFd(-1);
}

// A temporary file beside its target, filled and given its permissions, still open.
struct FilledTemp {
    UniqueFd fd;
    std::string path;

    // Closes and removes it; `failure` says why, for the caller's answer.
    bool discard(std::string* error, std::string failure) {
        fd.close();
        ::unlink(path.c_str());
        return fail(error, std::move(failure));
    }
};

// Replacing a file keeps its permissions; a new one gets the usual ones from the umask.
std::optional<mode_t> permissionsToKeep(const std::string& target) {
    if (const auto existing = statOf(target); existing && S_ISREG(existing->st_mode)) {
        return existing->st_mode & kPermissionBits;
    }
    return std::nullopt;
}

// The temporary file never outlives a failure.
std::optional<FilledTemp> fillTempBeside(const std::string& target, const FillFunction& fill,
                                         std::optional<mode_t> permissions, std::string* error) {
    if (fileNameOf(target).empty()) {
        fail(error, "no file name in \"" + target + "\"");
        return std::nullopt;
    }
    std::string path;
    FilledTemp temp{createTempBeside(target, path), path};
    if (!temp.fd) {
        fail(error, systemFailure("cannot create a temporary file for", target));
        return std::nullopt;
    }
    std::string failure;
    if (!fill(temp.fd.get(), failure)) {
        temp.discard(error, std::move(failure));
        return std::nullopt;
    }
    if (permissions && fchmod(temp.fd.get(), *permissions) != 0) {
        temp.discard(error, systemFailure("cannot set the permissions of", temp.path));
        return std::nullopt;
    }
    return temp;
}

// Writes a new file beside `target`, flushes it and renames it over the target, so a reader or
// a crash sees the old file or the new one.
bool replaceThroughTemp(const std::string& target, const FillFunction& fill,
                        std::optional<mode_t> permissions, std::string* error) {
    auto temp = fillTempBeside(target, fill, permissions, error);
    if (!temp) {
        return false;
    }
    if (fsync(temp->fd.get()) != 0 || temp->fd.close() != 0) {
        return temp->discard(error, systemFailure("cannot write", temp->path));
    }
    if (::rename(temp->path.c_str(), target.c_str()) != 0) {
        return temp->discard(error, systemFailure("cannot replace", target));
    }
    return true;
}

// Fills a temporary file for `target` with `contents`.
FillFunction writingContents(const std::string& target, std::string_view contents) {
    return [&target, contents](int fd, std::string& failure) {
        if (!writeAll(fd, contents)) {
            failure = systemFailure("cannot write", target);
            return false;
        }
        return true;
    };
}

// Writes `contents` to a new temporary file beside `target`, unsynced; its path, or nullopt.
std::optional<std::string> writeUnsyncedTemp(const std::string& target, std::string_view contents,
                                             std::string* error) {
    auto temp =
        fillTempBeside(target, writingContents(target, contents), permissionsToKeep(target), error);
    if (!temp) {
        return std::nullopt;
    }
    if (temp->fd.close() != 0) {
        temp->discard(error, systemFailure("cannot write", temp->path));
        return std::nullopt;
    }
    return std::move(temp->path);
}

// Whether `target` is a regular file holding exactly `contents`.
bool holdsExactly(const std::string& target, std::string_view contents) {
    UniqueFd fd(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uint64_t>(info.st_size) != contents.size()) {
        return false;
    }
    std::array<char, 1 << 16> chunk;
    std::size_t compared = 0;
    while (compared < contents.size()) {
        const ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
        if (got <= 0 || static_cast<std::size_t>(got) > contents.size() - compared ||
            std::memcmp(chunk.data(), contents.data() + compared, static_cast<std::size_t>(got)) !=
                0) {
            return false;
        }
        compared += static_cast<std::size_t>(got);
    }
    return true;
}

// One sync of each file system holding a folder of `files`.
bool syncFileSystemsOf(const std::vector<std::string>& files, std::string* error) {
    std::vector<std::string> folders;
    for (const std::string& file : files) {
        const std::string folder = parentFolderOf(file);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    for (const std::string& folder : folders) {
        UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!fd || ::syncfs(fd.get()) != 0) {
            return fail(error, systemFailure("cannot sync the files in", folder));
        }
    }
    return true;
}

bool nameOrder(const std::string& a, const std::string& b) {
    if (lessIgnoreCase(a, b)) {
        return true;
    }
    return !lessIgnoreCase(b, a) && a < b;
}

// The text of the symbolic link at `path`, however long.
std::optional<std::string> linkText(const std::string& path) {
    std::string text(256, '\0');
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(text.size() * 2);
    }
}

// The file a write to `path` replaces: `path`, or the end of its chain of symbolic links, so
// that a settings file kept as a link to a shared copy stays a link and the copy changes. A
// link to a missing file leads to that file, which the write creates.
std::optional<std::string> fileBehindLinks(const std::string& path, std::string* error) {
    std::string file = path;
    for (int followed = 0;; ++followed) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return file;
        }
        if (followed == kMaxLinksFollowed) {
            fail(error, "\"" + path + "\" leads through too many symbolic links (a loop?)");
            return std::nullopt;
        }
        const auto named = linkText(file);
        if (!named) {
            fail(error, systemFailure("cannot read the link", file));
            return std::nullopt;
        }
        // A relative link names a file beside the link itself.
        file = named->starts_with('/') ? *named : file.substr(0, file.rfind('/') + 1) + *named;
    }
}

} // namespace

std::string PosixFileSystem::resolve(std::string_view path) {
    if (m_statusScopes == 0) {
        return resolveOnDisk(path);
    }
    if (const auto known = m_resolvedPaths.find(path); known != m_resolvedPaths.end()) {
        return known->second;
    }
    return m_resolvedPaths.emplace(path, resolveOnDisk(path)).first->second;
}

std::string PosixFileSystem::resolveOnDisk(std::string_view path) {
    const std::string normalized = normalizeSeparators(path);
    if (normalized.empty()) {
        return normalized;
    }
    const bool absolute = normalized.front() == '/';
    std::string folder = absolute ? "/" : currentFolder();
    std::string result = absolute ? "/" : "";
    bool matching = true;
    for (const auto component : splitComponents(normalized)) {
        std::string_view name = component;
        if (matching && component != "." && component != "..") {
            // A folder that cannot be listed keeps the name as given but does not end the
            // matching: its sub-folders may well be readable.
            const FolderListing* listing = listingOf(folder);
            const std::string* match = listing != nullptr ? matchIn(*listing, component) : nullptr;
            if (match != nullptr) {
                name = *match;
            } else if (listing != nullptr) {
                matching = false;
            }
        }
        stepInto(folder, name);
        if (!result.empty() && result.back() != '/') {
            result += '/';
        }
        result += name;
    }
    if (normalized.size() > 1 && normalized.back() == '/') {
        result += '/';
    }
    return result;
}

bool PosixFileSystem::fileExists(std::string_view path) {
    const auto info = statusOf(resolve(path));
    return info && S_ISREG(info->st_mode);
}

bool PosixFileSystem::directoryExists(std::string_view path) {
    const auto info = statusOf(resolve(path));
    return info && S_ISDIR(info->st_mode);
}

bool PosixFileSystem::isExecutable(std::string_view path) {
    const std::string resolved = resolve(path);
    const auto info = statOf(resolved);
    return info && S_ISREG(info->st_mode) && ::access(resolved.c_str(), X_OK) == 0;
}

std::optional<FileStamp> PosixFileSystem::stamp(std::string_view path) {
    const auto info = statusOf(resolve(path));
    if (!info) {
        return std::nullopt;
    }
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return FileStamp{static_cast<std::uint64_t>(info->st_size),
                     static_cast<std::int64_t>(info->st_mtim.tv_sec) * kNanosecondsPerSecond +
                         info->st_mtim.tv_nsec};
}

std::optional<std::string> PosixFileSystem::readFile(std::string_view path) {
    const std::string resolved = resolve(path);
    UniqueFd fd(::open(resolved.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd || fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return std::nullopt;
    }
    std::string contents;
    contents.reserve(S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) : 0);
    std::array<char, kChunkSize> buffer;
    ssize_t count = 0;
    while ((count = readSome(fd.get(), buffer.data(), buffer.size())) > 0) {
        contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    if (count < 0) {
        return std::nullopt;
    }
    return contents;
}

bool PosixFileSystem::writeFileAtomic(std::string_view path, std::string_view contents,
                                      std::string* error) {
    const std::string resolved = resolve(path);
    const auto target = fileBehindLinks(resolved, error);
    if (!target) {
        return false;
    }
    removeStaleTemps(*target);
    const bool written = replaceThroughTemp(*target, writingContents(*target, contents),
                                            permissionsToKeep(*target), error);
    forgetFolderOf(*target);
    // A link to a missing file now leads to a file, which its folder's listing must show.
    forgetFolderOf(resolved);
    return written;
}

class PosixFileBatch final : public FileBatch {
public:
    explicit PosixFileBatch(PosixFileSystem& fs) : m_fs(fs) {}
    ~PosixFileBatch() override { removeTemps(); }
    PosixFileBatch(const PosixFileBatch&) = delete;
    PosixFileBatch& operator=(const PosixFileBatch&) = delete;

    bool add(std::string_view path, std::string_view contents, std::string* error) override {
        std::string target = m_fs.resolve(path);
        // A rescan that finds its lists unchanged still counts as writing into their folder.
        m_fs.removeStaleTemps(target);
        // A rescan mostly rebuilds the lists it already has; reading one back costs far less
        // than writing and syncing it again.
        if (holdsExactly(target, contents)) {
            return true;
        }
        std::string why;
        auto temp = writeUnsyncedTemp(target, contents, &why);
        if (!temp) {
            if (!m_failedAdd) {
                m_failedAdd = why;
            }
            return fail(error, std::move(why));
        }
        m_temps.push_back(std::move(*temp));
        m_targets.push_back(std::move(target));
        return true;
    }

    bool commit(std::string* error) override {
        if (m_failedAdd) {
            removeTemps();
            return fail(error, *m_failedAdd);
        }
        if (!syncFileSystemsOf(m_temps, error)) {
            removeTemps();
            return false;
        }
        bool allReplaced = true;
        for (std::size_t index = 0; index < m_temps.size(); ++index) {
            if (::rename(m_temps[index].c_str(), m_targets[index].c_str()) != 0) {
                allReplaced = fail(error, systemFailure("cannot replace", m_targets[index]));
                ::unlink(m_temps[index].c_str());
            }
            m_fs.forgetFolderOf(m_targets[index]);
        }
        m_temps.clear();
        m_targets.clear();
        return allReplaced;
    }

private:
    void removeTemps() {
        for (const std::string& temp : m_temps) {
            ::unlink(temp.c_str());
        }
        m_temps.clear();
        m_targets.clear();
    }

    PosixFileSystem& m_fs;
    std::optional<std::string> m_failedAdd;
    std::vector<std::string> m_temps;
    std::vector<std::string> m_targets;
};

std::unique_ptr<FileBatch> PosixFileSystem::beginBatch() {
    return std::make_unique<PosixFileBatch>(*this);
}

bool PosixFileSystem::copyFile(std::string_view from, std::string_view to, std::string* error) {
    const std::string source = resolve(from);
    const std::string target = resolve(to);
    UniqueFd input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input) {
        return fail(error, systemFailure("cannot open", source));
    }
    struct stat info {};
    if (fstat(input.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return fail(error, "\"" + source + "\" is not a file");
    }
    const auto fill = [&](int fd, std::string& failure) {
        std::array<char, kChunkSize> buffer;
        ssize_t count = 0;
        while ((count = readSome(input.get(), buffer.data(), buffer.size())) > 0) {
            if (!writeAll(fd, std::string_view(buffer.data(), static_cast<std::size_t>(count)))) {
                failure = systemFailure("cannot write", target);
                return false;
            }
        }
        if (count < 0) {
            failure = systemFailure("cannot read", source);
            return false;
        }
        return true;
    };
    removeStaleTemps(target);
    const bool copied = replaceThroughTemp(target, fill, info.st_mode & kPermissionBits, error);
    forgetFolderOf(target);
    return copied;
}

bool PosixFileSystem::removeFile(std::string_view path) {
    const std::string resolved = resolve(path);
    const bool removed = !resolved.empty() && ::unlink(resolved.c_str()) == 0;
    forgetFolderOf(resolved);
    return removed;
}

bool PosixFileSystem::createDirectory(std::string_view path) {
    const std::string resolved = resolve(path);
    if (resolved.empty()) {
        return false;
    }
    // Existing components already carry their real case, so only missing ones are created;
    // mkdir on the others fails harmlessly and the final check decides.
    for (auto end = resolved.find('/', 1);; end = resolved.find('/', end + 1)) {
        const std::string prefix = resolved.substr(0, end);
        if (::mkdir(prefix.c_str(), 0777) == 0) {
            forgetFolderOf(prefix);
        }
        if (end == std::string::npos) {
            break;
        }
    }
    const auto info = statOf(resolved);
    return info && S_ISDIR(info->st_mode);
}

std::vector<std::string> PosixFileSystem::listFiles(std::string_view folder,
                                                    std::string_view pattern) {
    return listEntries(folder, EntryKind::File, pattern);
}

std::vector<std::string> PosixFileSystem::listDirectories(std::string_view folder) {
    return listEntries(folder, EntryKind::Directory, "*");
}

std::string PosixFileSystem::currentDirectory() {
    return currentFolder();
}

bool PosixFileSystem::setCurrentDirectory(std::string_view path) {
    const std::string resolved = resolve(path);
    const bool changed = !resolved.empty() && ::chdir(resolved.c_str()) == 0;
    // Relative paths now lead elsewhere.
    forgetStatuses();
    return changed;
}

void PosixFileSystem::invalidateCache() {
    m_listings.clear();
    forgetStatuses();
}

void PosixFileSystem::openStatusScope() {
    ++m_statusScopes;
}

void PosixFileSystem::closeStatusScope() {
    if (--m_statusScopes == 0) {
        forgetStatuses();
    }
}

std::optional<struct stat> PosixFileSystem::statusOf(const std::string& resolved) {
    if (m_statusScopes == 0) {
        return statOf(resolved);
    }
    if (const auto known = m_statuses.find(resolved); known != m_statuses.end()) {
        return known->second;
    }
    return m_statuses.emplace(resolved, statOf(resolved)).first->second;
}

void PosixFileSystem::forgetStatuses() {
    m_resolvedPaths.clear();
    m_statuses.clear();
}

const PosixFileSystem::FolderListing*
PosixFileSystem::listingOf(const std::string& absoluteFolder) {
    if (const auto cached = m_listings.find(absoluteFolder); cached != m_listings.end()) {
        return &cached->second;
    }
    auto listing = readListing(absoluteFolder);
    if (!listing) {
        return nullptr;
    }
    return &m_listings.emplace(absoluteFolder, std::move(*listing)).first->second;
}

std::optional<PosixFileSystem::FolderListing>
PosixFileSystem::readListing(const std::string& absoluteFolder) {
    DIR* folder = absoluteFolder.empty() ? nullptr : ::opendir(absoluteFolder.c_str());
    if (folder == nullptr) {
        return std::nullopt;
    }
    FolderListing listing;
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            const mode_t type = entryType(::dirfd(folder), *entry);
            const EntryKind kind = type == S_IFREG   ? EntryKind::File
                                   : type == S_IFDIR ? EntryKind::Directory
                                                     : EntryKind::Other;
            listing.entries.push_back({std::string(name), kind});
        }
        errno = 0;
    }
    const bool complete = errno == 0;
    ::closedir(folder);
    if (!complete) {
        return std::nullopt;
    }
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return nameOrder(a.name, b.name); });
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        listing.firstByLowerName.emplace(toLowerAscii(listing.entries[i].name), i);
    }
    return listing;
}

const std::string* PosixFileSystem::matchIn(const FolderListing& folder,
                                            std::string_view component) {
    const auto first = folder.firstByLowerName.find(toLowerAscii(component));
    if (first == folder.firstByLowerName.end()) {
        return nullptr;
    }
    for (auto i = first->second;
         i < folder.entries.size() && equalsIgnoreCase(folder.entries[i].name, component); ++i) {
        if (folder.entries[i].name == component) {
            return &folder.entries[i].name;
        }
    }
    return &folder.entries[first->second].name;
}

std::vector<std::string> PosixFileSystem::listEntries(std::string_view folder, EntryKind kind,
                                                      std::string_view pattern) {
    const FolderListing* listing = listingOf(absoluteFolderOf(resolve(folder)));
    std::vector<std::string> names;
    if (listing == nullptr) {
        return names;
    }
    for (const auto& entry : listing->entries) {
        if (entry.kind == kind && matchesWildcardList(entry.name, pattern)) {
            names.push_back(entry.name);
        }
    }
    return names;
}

void PosixFileSystem::removeStaleTemps(const std::string& resolvedTarget) {
    const std::string folder = absoluteFolderOf(parentFolderOf(resolvedTarget));
    const FolderListing* listing = listingOf(folder);
    if (listing == nullptr) {
        return;
    }
    bool removed = false;
    for (const auto& entry : listing->entries) {
        const auto owner = entry.kind == EntryKind::File ? tempOwner(entry.name) : std::nullopt;
        if (owner && hasEnded(*owner)) {
            removed = ::unlink(joinPath(folder, entry.name).c_str()) == 0 || removed;
        }
    }
    if (removed) {
        m_listings.erase(folder);
        forgetStatuses();
    }
}

void PosixFileSystem::forgetFolderOf(std::string_view resolvedPath) {
    while (resolvedPath.size() > 1 && resolvedPath.back() == '/') {
        resolvedPath.remove_suffix(1);
    }
    m_listings.erase(absoluteFolderOf(parentFolderOf(resolvedPath)));
    forgetStatuses();
}

} // namespace arv
