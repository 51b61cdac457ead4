// The ZIP component on libzip: reads the entry list, has it checked, then writes each entry
// with the permissions the archive stored for it.
#include "setup/libzip/libzip_extractor.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

#include "common/paths.h"
#include "setup/archive_safety.h"

namespace arv::setup {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using EntryReader = std::unique_ptr<zip_file_t, EntryCloser>;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The Unix mode an entry was stored with, when it was stored on a Unix system.
std::optional<mode_t> unixModeOf(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX) {
        return std::nullopt;
    }
    return static_cast<mode_t>(attributes >> 16);
}

EntryKind kindOf(const std::string& name, std::optional<mode_t> mode) {
    if (mode && S_ISLNK(*mode)) {
        return EntryKind::SymbolicLink;
    }
    if ((mode && S_ISDIR(*mode)) || (!name.empty() && isPathSeparator(name.back()))) {
        return EntryKind::Folder;
    }
    return EntryKind::File;
}

std::string systemReason(int code) {
    return std::strerror(code);
}

bool fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
    return false;
}

// Writes one file entry and gives it its stored permissions, run permission included.
bool writeEntry(zip_t* archive, zip_uint64_t index, const std::filesystem::path& target,
                std::optional<mode_t> mode, std::string* error) {
    const std::string shown = target.string();
    std::error_code folderError;
    std::filesystem::create_directories(target.parent_path(), folderError);
    if (folderError) {
        return fail(error, "Cannot create the folder of " + shown + ": " + folderError.message());
    }
    const EntryReader reader(zip_fopen_index(archive, index, 0));
    if (!reader) {
        return fail(error, "Cannot read " + shown +
                               " from the archive: " + zip_error_strerror(zip_get_error(archive)));
    }
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(shown.c_str(), "wb"));
    if (!file) {
        return fail(error, "Cannot write " + shown + ": " + systemReason(errno));
    }
    std::array<char, 64 * 1024> buffer{};
    while (true) {
        const zip_int64_t got = zip_fread(reader.get(), buffer.data(), buffer.size());
        if (got < 0) {
            return fail(error, "Cannot read " + shown + " from the archive: " +
                                   zip_error_strerror(zip_file_get_error(reader.get())));
        }
        if (got == 0) {
            break;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<std::size_t>(got), file.get()) !=
            static_cast<std::size_t>(got)) {
            return fail(error, "Cannot write " + shown + ": " + systemReason(errno));
        }
    }
    if (std::fflush(file.get()) != 0) {
        return fail(error, "Cannot write " + shown + ": " + systemReason(errno));
    }
    const mode_t permissions = mode ? (*mode & 07777) : 0;
    if (permissions != 0 && ::chmod(shown.c_str(), permissions) != 0) {
        return fail(error, "Cannot set the permissions of " + shown + ": " + systemReason(errno));
    }
    return true;
}

bool makeFolder(const std::filesystem::path& target, std::string* error) {
    std::error_code folderError;
    std::filesystem::create_directories(target, folderError);
    if (folderError) {
        return fail(error,
                    "Cannot create the folder " + target.string() + ": " + folderError.message());
    }
    return true;
}

struct StoredEntry {
    ArchiveEntry entry;
    std::optional<mode_t> mode;
};

std::vector<StoredEntry> entriesOf(zip_t* archive) {
    std::vector<StoredEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
        const std::string text = name ? name : "";
        const std::optional<mode_t> mode = unixModeOf(archive, index);
        entries.push_back({{text, kindOf(text, mode)}, mode});
    }
    return entries;
}

} // namespace

bool LibzipExtractor::extract(const std::string& archivePath, const std::string& destination,
                              const EntryRedirect& redirect, std::string* error) {
    int openError = 0;
    const Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, openError);
        const std::string text = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return fail(error, "Cannot open " + archivePath + ": " + text);
    }
    const std::vector<StoredEntry> stored = entriesOf(archive.get());
    std::vector<ArchiveEntry> entries;
    for (const StoredEntry& entry : stored) {
        entries.push_back(entry.entry);
    }
    if (std::optional<std::string> refusal = refusalFor(fileNameOf(archivePath), entries)) {
        return fail(error, std::move(*refusal));
    }
    const std::filesystem::path root(destination);
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const StoredEntry& entry = stored[i];
        if (entry.entry.kind == EntryKind::Folder) {
            if (!makeFolder(root / entry.entry.name, error)) {
                return false;
            }
            continue;
        }
        const std::optional<std::string> elsewhere =
            redirect ? redirect(entry.entry.name) : std::nullopt;
        const std::filesystem::path target =
            elsewhere ? std::filesystem::path(*elsewhere) : root / entry.entry.name;
        if (!writeEntry(archive.get(), i, target, entry.mode, error)) {
            return false;
        }
    }
    return true;
}

} // namespace arv::setup
