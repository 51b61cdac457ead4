// Building and using the entry offset index of a game information file.
#include "frontend/info/dat_index.h"

#include <fstream>
#include <sstream>

#include "common/ignore_failure.h"
#include "frontend/info/dat_items.h"

namespace arv::frontend {

namespace {

constexpr std::size_t kLongestIndexedName = 40;
constexpr const char* kIndexSuffix = ".idx";
constexpr const char* kIndexFormat = "arv-dat-index-1";

std::optional<std::string> entryAt(const std::string& hostPath, std::size_t offset) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(static_cast<std::streamoff>(offset));
    return entryTextFrom(in);
}

} // namespace

bool isIndexableName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestIndexedName &&
           name.find_first_of(" \t\r\n\"") == std::string_view::npos;
}

std::optional<std::string> DatIndex::entryText(FileSystem& fs, const std::string& path,
                                               const std::string& setName) {
    const std::string hostPath = fs.resolve(path);
    if (!upToDate(fs, hostPath) && !rebuild(fs, hostPath)) {
        return std::nullopt;
    }
    if (isIndexableName(setName)) {
        const auto found = m_offsets.find(setName);
        if (found == m_offsets.end()) {
            return std::nullopt;
        }
        return entryAt(hostPath, found->second);
    }
    const auto text = fs.readFile(hostPath);
    if (!text) {
        return std::nullopt;
    }
    const auto start = findEntry(*text, setName);
    if (!start) {
        return std::nullopt;
    }
    std::istringstream in(*text);
    in.seekg(static_cast<std::streamoff>(*start));
    return entryTextFrom(in);
}

bool DatIndex::upToDate(FileSystem& fs, const std::string& hostPath) {
    return hostPath == m_hostPath && m_stamp && fs.stamp(hostPath) == m_stamp;
}

bool DatIndex::rebuild(FileSystem& fs, const std::string& hostPath) {
    m_offsets.clear();
    m_hostPath = hostPath;
    m_stamp = fs.stamp(hostPath);
    if (!m_stamp) {
        return false;
    }
    if (loadSaved(fs, hostPath)) {
        return true;
    }
    const auto text = fs.readFile(hostPath);
    if (!text) {
        m_stamp.reset();
        return false;
    }
    scan(*text);
    save(fs, hostPath);
    return true;
}

// One pass over the file; the first item standing for a name wins, as in the reader.
void DatIndex::scan(std::string_view text) {
    DatItemScanner scanner(text);
    auto item = scanner.next();
    while (item && !item->text.empty() && item->text.front() == '#') {
        item = scanner.next();
    }
    for (; item; item = scanner.next()) {
        const std::string_view name = entryNameOf(item->text);
        if (isIndexableName(name)) {
            m_offsets.emplace(name, item->next);
        }
    }
}

// The saved index starts with the size and time of the file it describes; any other file
// is scanned anew.
bool DatIndex::loadSaved(FileSystem& fs, const std::string& hostPath) {
    const auto saved = fs.readFile(hostPath + kIndexSuffix);
    if (!saved) {
        return false;
    }
    std::istringstream in(*saved);
    std::string format;
    FileStamp stamp;
    if (!(in >> format >> stamp.size >> stamp.modifiedNanoseconds) || format != kIndexFormat ||
        stamp != *m_stamp) {
        return false;
    }
    std::string name;
    std::size_t offset = 0;
    while (in >> name >> offset) {
        m_offsets.emplace(std::move(name), offset);
    }
    return true;
}

void DatIndex::save(FileSystem& fs, const std::string& hostPath) const {
    std::string text = std::string(kIndexFormat) + " " + std::to_string(m_stamp->size) + " " +
                       std::to_string(m_stamp->modifiedNanoseconds) + "\n";
    for (const auto& [name, offset] : m_offsets) {
        text += name + " " + std::to_string(offset) + "\n";
    }
    ignoreFailure([&] { return fs.writeFileAtomic(hostPath + kIndexSuffix, text); });
}

} // namespace arv::frontend
