// The file-system seam on POSIX: case-insensitive component matching from cached listings.
#pragma once

#include "platform/file_system.h"

namespace arv {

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
};

} // namespace arv
