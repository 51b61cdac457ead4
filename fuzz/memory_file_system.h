// Files kept in memory for the fuzz targets: a parser that reads through the file-system seam
// reads the input, and nothing a parser writes reaches the disk.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace arv::fuzz {

// Paths match without regard to case or separator style, as the seam promises.
class MemoryFileSystem final : public FileSystem {
public:
    MemoryFileSystem() = default;
    // Every file is also written below `hostFolder`, unsynced, for parsers that open the
    // host path resolve() gives.
    explicit MemoryFileSystem(std::string hostFolder) : m_hostFolder(std::move(hostFolder)) {}

    void put(std::string_view path, std::string_view contents);

    std::string resolve(std::string_view path) override;
    bool fileExists(std::string_view path) override;
    bool directoryExists(std::string_view path) override;
    bool isExecutable(std::string_view) override { return false; }
    std::optional<FileStamp> stamp(std::string_view path) override;
    std::optional<std::string> readFile(std::string_view path) override;
    bool writeFileAtomic(std::string_view path, std::string_view contents,
                         std::string* error = nullptr) override;
    std::unique_ptr<FileBatch> beginBatch() override;
    bool copyFile(std::string_view from, std::string_view to,
                  std::string* error = nullptr) override;
    bool removeFile(std::string_view path) override;
    bool createDirectory(std::string_view) override { return true; }
    std::vector<std::string> listFiles(std::string_view folder,
                                       std::string_view pattern = "*") override;
    std::vector<std::string> listDirectories(std::string_view) override { return {}; }
    std::string currentDirectory() override { return "/"; }
    bool setCurrentDirectory(std::string_view) override { return true; }
    void invalidateCache() override {}

private:
    // The path as the map knows it: below the host folder, folded.
    std::string key(std::string_view path) const;

    std::string m_hostFolder;
    std::map<std::string, std::string> m_files; // by key
};

} // namespace arv::fuzz
