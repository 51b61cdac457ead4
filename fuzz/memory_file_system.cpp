// Files kept in memory for the fuzz targets.
#include "fuzz/memory_file_system.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "common/wildcard.h"

namespace arv::fuzz {

namespace {

// Applies each file as it is added: the targets never look at a half-committed batch.
class MemoryFileBatch final : public FileBatch {
public:
    // Holds a reference to the file system, so the batch must not outlive it.
    explicit MemoryFileBatch(MemoryFileSystem& fs) : m_fs(fs) {}
    bool add(std::string_view path, std::string_view contents, std::string* error) override {
        return m_fs.writeFileAtomic(path, contents, error);
    }
    // add has already written each file, so commit has nothing left to do and always succeeds.
    bool commit(std::string*) override { return true; }

private:
    MemoryFileSystem& m_fs;
};

} // namespace

// Builds the map key: the host-folder prefix is stripped, backslashes become slashes, letters are
// lowered and runs of slashes are collapsed. For example, "/app\Dats//History.DAT" gives
// "/app/dats/history.dat". This way a host path and an in-memory path name the same entry,
// whatever their case.
std::string MemoryFileSystem::key(std::string_view path) const {
    if (!m_hostFolder.empty() && path.starts_with(m_hostFolder)) {
        path.remove_prefix(m_hostFolder.size());
    }
    std::string folded;
    for (const char c : path) {
        const char mapped =
            c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A slash is dropped when the last kept character is already one.
        if (!(mapped == '/' && !folded.empty() && folded.back() == '/')) {
            folded.push_back(mapped);
        }
    }
    return folded;
}

// The map entry is written first. With a host folder, the same bytes are also written to disk at
// the resolved path, for readers that open the host file.
void MemoryFileSystem::put(std::string_view path, std::string_view contents) {
    m_files[key(path)] = std::string(contents);
    if (!m_hostFolder.empty()) {
        const std::filesystem::path hostPath = resolve(path);
        std::filesystem::create_directories(hostPath.parent_path());
        std::ofstream(hostPath, std::ios::binary | std::ios::trunc) << contents;
    }
}

std::string MemoryFileSystem::resolve(std::string_view path) {
    return m_hostFolder + key(path);
}

bool MemoryFileSystem::fileExists(std::string_view path) {
    return m_files.count(key(path)) > 0;
}

// A folder exists only while some file lies under it. Because keys are ordered, the first key at
// or after "folder/" is the only one that needs its prefix checked. For example, "/app/dats"
// exists once "/app/dats/history.dat" is stored.
bool MemoryFileSystem::directoryExists(std::string_view path) {
    std::string folder = key(path);
    if (folder.empty() || folder.back() != '/') {
        folder.push_back('/');
    }
    const auto next = m_files.lower_bound(folder);
    return next != m_files.end() && next->first.starts_with(folder);
}

std::optional<FileStamp> MemoryFileSystem::stamp(std::string_view path) {
    const auto found = m_files.find(key(path));
    if (found == m_files.end()) {
        return std::nullopt;
    }
    // The size is the content length and the time is always 0.
    return FileStamp{found->second.size(), 0};
}

std::optional<std::string> MemoryFileSystem::readFile(std::string_view path) {
    const auto found = m_files.find(key(path));
    if (found == m_files.end()) {
        return std::nullopt;
    }
    return found->second;
}

// This never fails, and it leaves the error text untouched.
bool MemoryFileSystem::writeFileAtomic(std::string_view path, std::string_view contents,
                                       std::string*) {
    put(path, contents);
    return true;
}

std::unique_ptr<FileBatch> MemoryFileSystem::beginBatch() {
    return std::make_unique<MemoryFileBatch>(*this);
}

// When `from` is missing, nothing is written and false is returned.
bool MemoryFileSystem::copyFile(std::string_view from, std::string_view to, std::string*) {
    const std::optional<std::string> contents = readFile(from);
    if (contents) {
        put(to, *contents);
    }
    return contents.has_value();
}

// Removes only the map entry; a copy written to the host folder stays on disk.
bool MemoryFileSystem::removeFile(std::string_view path) {
    return m_files.erase(key(path)) > 0;
}

// Lists only direct children that match the pattern: a name still holding a '/' lies deeper and is
// skipped. Names come back in their folded, lower-case form.
std::vector<std::string> MemoryFileSystem::listFiles(std::string_view folder,
                                                     std::string_view pattern) {
    std::string prefix = key(folder);
    if (!prefix.empty() && prefix.back() != '/') {
        prefix.push_back('/');
    }
    std::vector<std::string> names;
    for (auto at = m_files.lower_bound(prefix);
         at != m_files.end() && at->first.starts_with(prefix); ++at) {
        const std::string name = at->first.substr(prefix.size());
        if (name.find('/') == std::string::npos && matchesWildcardList(name, pattern)) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace arv::fuzz
