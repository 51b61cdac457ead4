// The one seam every file operation goes through. Paths may use "\" or "/", doubled
// separators and any letter case; the backend maps them onto the host's real names.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv {

// Size and modification time of a file, to tell when a file changed under us.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// Files replaced together. Each is written to a temporary file beside its target as it is
// added; commit() makes them all durable with one sync, then renames each over its target, so
// a power cut leaves every file old or new, never half. What is not committed is removed. A
// target that already holds its contents is left as it is.
class FileBatch {
public:
    virtual ~FileBatch() = default;
    // The folder must exist.
    virtual bool add(std::string_view path, std::string_view contents,
                     std::string* error = nullptr) = 0;
    // When any add() failed, nothing is put in place and the answer is false with that add's
    // error: a set of files that belong together stays all old. Otherwise false when a file
    // could not be put in place; the others still are.
    virtual bool commit(std::string* error = nullptr) = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // The host path of `path`: separators mapped, doubled ones folded, and each component
    // that exists matched without regard to case. Components that do not exist (a file
    // about to be created) keep the spelling given. Relative paths stay relative.
    virtual std::string resolve(std::string_view path) = 0;

    virtual bool fileExists(std::string_view path) = 0;
    virtual bool directoryExists(std::string_view path) = 0;
    virtual bool isExecutable(std::string_view path) = 0;
    virtual std::optional<FileStamp> stamp(std::string_view path) = 0;

    // Whole-file read as 8-bit bytes; nullopt when the file cannot be read.
    virtual std::optional<std::string> readFile(std::string_view path) = 0;
    // Writes beside the target and renames over it, so readers see the old file or the new
    // one, never half. The folder must exist.
    virtual bool writeFileAtomic(std::string_view path, std::string_view contents,
                                 std::string* error = nullptr) = 0;
    // Many files replaced for the price of one sync, where writeFileAtomic syncs each.
    virtual std::unique_ptr<FileBatch> beginBatch() = 0;
    virtual bool copyFile(std::string_view from, std::string_view to,
                          std::string* error = nullptr) = 0;
    virtual bool removeFile(std::string_view path) = 0;
    // Creates the folder and any missing parents; true when it exists afterwards.
    virtual bool createDirectory(std::string_view path) = 0;

    // Names (not paths) of the files in `folder` matching `pattern`, a list of wildcards
    // separated by ";" ("*.dat", "*.png;*.jpg"), without regard to case, sorted by name
    // without regard to case. Empty when the folder does not exist.
    virtual std::vector<std::string> listFiles(std::string_view folder,
                                               std::string_view pattern = "*") = 0;
    // Names of the sub-folders of `folder`, sorted by name without regard to case.
    virtual std::vector<std::string> listDirectories(std::string_view folder) = 0;

    // The process-wide current folder, as for a desktop program's "current drive and folder".
    virtual std::string currentDirectory() = 0;
    virtual bool setCurrentDirectory(std::string_view path) = 0;

    // Forgets cached folder listings; called after another program may have written files.
    virtual void invalidateCache() = 0;

    // While at least one scope is open (see FileStatusScope), resolve and the existence and
    // stamp tests may give again what they answered before in the same scope. Writes through
    // this object are still seen at once.
    virtual void openStatusScope() {}
    virtual void closeStatusScope() {}
};

} // namespace arv
