// The ZIP component on libzip: reads the entry list, has it checked, then writes each entry
// with the permissions allowed from those the archive stored for it.
#include "setup/libzip/libzip_extractor.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "common/paths.h"
#include "setup/posix/posix_calls.h"

namespace arv::setup {

namespace {

// Frees the archive with zip_discard, which closes it without writing anything back; every archive
// here is opened read-only, so there is nothing to keep.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Closes an entry reader opened by zip_fopen_index once its unique_ptr goes out of scope.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryReader = std::unique_ptr<zip_file_t, EntryCloser>;

// Owns one descriptor and closes it once, on destruction. A negative value from a failed open is
// never closed, and copying is deleted so two owners cannot close the same descriptor.
class FileDescriptor final {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// The Unix mode an entry was stored with, when it was stored on a Unix system.
std::optional<mode_t> unixModeOf(zip_t* archive, zip_uint64_t index) {
    // Both stay zero when libzip cannot read the attributes. That case, and any entry not stored
    // on Unix, gives nullopt, and the caller then treats the entry as having no mode.
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX) {
        return std::nullopt;
    }
    // Unix archivers keep st_mode in the upper 16 bits of the external attributes. A regular file
    // with 0644 stores 0x81A40000, which gives 0100644 here.
    return static_cast<mode_t>(attributes >> 16);
}

// A symbolic link is checked before anything else. Without a mode, only a name ending in a
// separator makes a folder: "cfgs/" is a Folder, "cfgs" is a File.
EntryKind kindOf(const std::string& name, std::optional<mode_t> mode) {
    if (mode && S_ISLNK(*mode)) {
        return EntryKind::SymbolicLink;
    }
    if ((mode && S_ISDIR(*mode)) || (!name.empty() && isPathSeparator(name.back()))) {
        return EntryKind::Folder;
    }
    return EntryKind::File;
}

// Gives 0 when the size cannot be read. copy then rejects the first byte of such an entry, so only
// an empty one can be written.
std::uint64_t declaredSizeOf(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return 0;
    }
    return stat.size;
}

// Makes `folder` and its missing parents, readable by all and writable by the owner only.
bool makeFolders(const std::filesystem::path& folder, std::string* error) {
    std::filesystem::path made;
    // Components are walked from the first, so each parent exists before its child. stat follows
    // links, so a link to a folder counts as a folder.
    for (const std::filesystem::path& component : folder) {
        made /= component;
        struct stat info {};
        if (::stat(made.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                return fail(error, "Cannot create the folder " + made.string() + ": " +
                                       systemReason(EEXIST));
            }
            continue;
        }
        if (::mkdir(made.c_str(), 0755) != 0) {
            return fail(error,
                        "Cannot create the folder " + made.string() + ": " + systemReason(errno));
        }
    }
    return true;
}

// write may take fewer bytes than asked, so the rest is sent again. EINTR is retried, and a zero
// or negative result gives false with errno left for the caller's message.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The mode is kept beside the entry, because the list handed to the check and to entries() carries
// only name, kind and size.
struct StoredEntry {
    ArchiveEntry entry;
    std::optional<mode_t> mode;
};

// One writer serves every file entry of one extract. `stop` is a reference, so the writer must not
// outlive the StopCheck it was given.
struct EntryWriter {
    zip_t* archive;
    std::string archiveName;
    const StopCheck& stop;
    std::string* error;

    // Writes one file entry into a new file, never through one already there, up to the size
    // the archive declares for it.
    bool write(zip_uint64_t index, const StoredEntry& stored,
               const std::filesystem::path& target) const {
        const std::string shown = target.string();
        if (!makeFolders(target.parent_path(), error)) {
            return false;
        }
        // The old file is removed first so that O_EXCL below can succeed. A file or link already
        // at the target is replaced, never written through. ENOENT only means nothing was there.
        if (::unlink(shown.c_str()) != 0 && errno != ENOENT) {
            return fail(error, "Cannot write " + shown + ": " + systemReason(errno));
        }
        // The reader is opened before the file is created, so an entry libzip cannot open leaves
        // no empty file behind.
        const EntryReader reader(zip_fopen_index(archive, index, 0));
        if (!reader) {
            return fail(error, "Cannot read " + shown + " from the archive: " +
                                   zip_error_strerror(zip_get_error(archive)));
        }
        // O_EXCL fails if anything appeared since the unlink, and O_NOFOLLOW refuses a link. The
        // file stays 0600 until setPermissions runs.
        const FileDescriptor file(
            ::open(shown.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (file.get() < 0) {
            return fail(error, "Cannot write " + shown + ": " + systemReason(errno));
        }
        // Permissions are set only after the whole content is written; a failed copy leaves the
        // partial file at 0600.
        return copy(reader.get(), file.get(), stored, shown) &&
               setPermissions(file.get(), stored, shown);
    }

    bool copy(zip_file_t* reader, int file, const StoredEntry& stored,
              const std::string& shown) const {
        std::array<char, 64 * 1024> buffer{};
        std::uint64_t written = 0;
        while (true) {
            // Stop is checked before each chunk, so a stop request takes effect within one 64 KiB
            // read.
            if (stop && stop()) {
                return fail(error, "Stopped.");
            }
            const zip_int64_t got = zip_fread(reader, buffer.data(), buffer.size());
            if (got < 0) {
                return fail(error, "Cannot read " + shown + " from the archive: " +
                                       zip_error_strerror(zip_file_get_error(reader)));
            }
            if (got == 0) {
                return true;
            }
            // The count is checked before the chunk is written. If an entry declares 100 bytes and
            // the first read returns 150, it fails with none of those 150 bytes on disk.
            written += static_cast<std::uint64_t>(got);
            if (written > stored.entry.size) {
                return fail(error, archiveName + " is damaged: its entry \"" + stored.entry.name +
                                       "\" holds more than the " +
                                       std::to_string(stored.entry.size) + " bytes it declares.");
            }
            if (!writeAll(file, buffer.data(), static_cast<std::size_t>(got))) {
                return fail(error, "Cannot write " + shown + ": " + systemReason(errno));
            }
        }
    }

    bool setPermissions(int file, const StoredEntry& stored, const std::string& shown) const {
        // permissionsFor receives the stored mode, or nullopt for an entry not stored on Unix,
        // together with the umask. fchmod applies the result to the very file just written.
        const std::optional<unsigned> mode =
            stored.mode ? std::optional<unsigned>(*stored.mode) : std::nullopt;
        if (::fchmod(file, static_cast<mode_t>(permissionsFor(mode, currentUmask()))) != 0) {
            return fail(error,
                        "Cannot set the permissions of " + shown + ": " + systemReason(errno));
        }
        return true;
    }
};

std::vector<StoredEntry> entriesOf(zip_t* archive) {
    std::vector<StoredEntry> entries;
    // A negative count, which is libzip's error result, runs no loop and gives an empty list.
    // Positions follow libzip's indices, which extract relies on.
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // ZIP_FL_ENC_GUESS has libzip guess the name's encoding and return it as UTF-8. A null
        // name becomes an empty string.
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        const std::string text = name ? name : "";
        const std::optional<mode_t> mode = unixModeOf(archive, index);
        entries.push_back({{text, kindOf(text, mode), declaredSizeOf(archive, index)}, mode});
    }
    return entries;
}

Archive openArchive(const std::string& archivePath, std::string* error) {
    int openError = 0;
    // The archive is opened read-only. On failure libzip gives only an error code, which is turned
    // into text through a temporary zip_error_t.
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, openError);
        fail(error, "Cannot open " + archivePath + ": " + zip_error_strerror(&reason));
        zip_error_fini(&reason);
    }
    // On failure the archive is returned empty, and the error text has already been set.
    return archive;
}

} // namespace

// Opens the archive on its own and hands back only the entries, dropping their modes.
std::optional<std::vector<ArchiveEntry>> LibzipExtractor::entries(const std::string& archivePath,
                                                                  std::string* error) {
    const Archive archive = openArchive(archivePath, error);
    if (!archive) {
        return std::nullopt;
    }
    std::vector<ArchiveEntry> entries;
    for (StoredEntry& stored : entriesOf(archive.get())) {
        entries.push_back(std::move(stored.entry));
    }
    return entries;
}

bool LibzipExtractor::extract(const std::string& archivePath, const std::string& destination,
                              const EntryRedirect& redirect, const StopCheck& stop,
                              std::string* error) {
    const Archive archive = openArchive(archivePath, error);
    if (!archive) {
        return false;
    }
    // `entries` is copied from `stored` in the same order, so position i in either list is libzip
    // index i, as writer.write expects.
    const std::vector<StoredEntry> stored = entriesOf(archive.get());
    std::vector<ArchiveEntry> entries;
    for (const StoredEntry& entry : stored) {
        entries.push_back(entry.entry);
    }
    // The whole list is checked before anything is written. A refusal's text becomes the error and
    // nothing is extracted.
    if (std::optional<std::string> refusal = refusalFor(fileNameOf(archivePath), entries)) {
        return fail(error, std::move(*refusal));
    }
    const std::filesystem::path root(destination);
    const EntryWriter writer{archive.get(), fileNameOf(archivePath), stop, error};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const StoredEntry& entry = stored[i];
        // Stop is also checked between entries, so a run of folder entries can be stopped.
        if (stop && stop()) {
            return fail(error, "Stopped.");
        }
        // Folder entries only create folders; they are never redirected and get no stored
        // permissions.
        if (entry.entry.kind == EntryKind::Folder) {
            if (!makeFolders(root / entry.entry.name, error)) {
                return false;
            }
            continue;
        }
        // The redirect receives the name as the archive spells it. Its answer is used as the full
        // target path, not joined to `destination`.
        const std::optional<std::string> elsewhere =
            redirect ? redirect(entry.entry.name) : std::nullopt;
        const std::filesystem::path target =
            elsewhere ? std::filesystem::path(*elsewhere) : root / entry.entry.name;
        if (!writer.write(i, entry, target)) {
            return false;
        }
    }
    return true;
}

} // namespace arv::setup
