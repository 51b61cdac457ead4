// The file-system seam on POSIX: case-insensitive component matching from cached listings.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/transparent_string_hash.h"
#include "platform/file_system.h"

namespace arv {

// Folder listings are cached by absolute folder path and dropped when this object writes into
// the folder. Inside a status scope, resolved paths and file statuses are remembered until the
// last scope closes or this object writes anything. Not safe to share between threads without
// a lock around it.
class PosixFileSystem final : public FileSystem {
public:
    std::string resolve(std::string_view path) override;
    bool fileExists(std::string_view path) override;
    bool directoryExists(std::string_view path) override;
    bool isExecutable(std::string_view path) override;
    std::optional<FileStamp> stamp(std::string_view path) override;
    std::optional<std::string> readFile(std::string_view path) override;
    bool writeFileAtomic(std::string_view path, std::string_view contents,
                         std::string* error = nullptr) override;
    std::unique_ptr<FileBatch> beginBatch() override;
    bool copyFile(std::string_view from, std::string_view to,
                  std::string* error = nullptr) override;
    bool removeFile(std::string_view path) override;
    bool createDirectory(std::string_view path) override;
    std::vector<std::string> listFiles(std::string_view folder,
                                       std::string_view pattern = "*") override;
    std::vector<std::string> listDirectories(std::string_view folder) override;
    std::string currentDirectory() override;
    bool setCurrentDirectory(std::string_view path) override;
    void invalidateCache() override;
    void openStatusScope() override;
    void closeStatusScope() override;

private:
    friend class PosixFileBatch;

    enum class EntryKind { File, Directory, Other };

    struct FolderEntry {
        std::string name;
        EntryKind kind = EntryKind::Other;
    };

    // Entries sorted by name without regard to case, ties in byte order, so names that differ
    // only in case sit together with the byte-order first one leading.
    struct FolderListing {
        std::vector<FolderEntry> entries;
        std::unordered_map<std::string, std::size_t> firstByLowerName;
    };

    // The cached listing of an absolute folder; nullptr when it cannot be read. Failures are
    // not cached, so a folder that appears later is listed then.
    const FolderListing* listingOf(const std::string& absoluteFolder);
    static std::optional<FolderListing> readListing(const std::string& absoluteFolder);
    // The name in `folder` that `component` stands for: the exact name when present, else the
    // first case-insensitive match in byte order; nullptr when there is none.
    static const std::string* matchIn(const FolderListing& folder, std::string_view component);
    std::vector<std::string> listEntries(std::string_view folder, EntryKind kind,
                                         std::string_view pattern);
    // Removes the temporary files that writes of ended processes left beside the already
    // resolved `target`: a process killed between making one and renaming it leaves it there.
    void removeStaleTemps(const std::string& resolvedTarget);
    // Drops the cached listing of the folder holding the already resolved `path`, and every
    // remembered status.
    void forgetFolderOf(std::string_view resolvedPath);

    // What stat answers for an already resolved path; remembered inside a status scope.
    std::optional<struct stat> statusOf(const std::string& resolved);
    std::string resolveOnDisk(std::string_view path);
    void forgetStatuses();

    std::unordered_map<std::string, FolderListing> m_listings;
    int m_statusScopes = 0;
    std::unordered_map<std::string, std::string, TransparentStringHash, std::equal_to<>>
        m_resolvedPaths;
    std::unordered_map<std::string, std::optional<struct stat>> m_statuses;
};

} // namespace arv
