// Building and using the entry offset index of a game information file.
#include "frontend/info/dat_index.h"

#include <fstream>
#include <sstream>

#include "frontend/info/dat_items.h"

namespace arv::frontend {

namespace {

constexpr std::size_t kLongestIndexedName = 40;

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
           name.find_first_of(" \t\"") == std::string_view::npos;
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

// One pass over the file; the first item standing for a name wins, as in the reader.
bool DatIndex::rebuild(FileSystem& fs, const std::string& hostPath) {
    m_offsets.clear();
    m_hostPath = hostPath;
    m_stamp = fs.stamp(hostPath);
    const auto text = fs.readFile(hostPath);
    if (!m_stamp || !text) {
        m_stamp.reset();
        return false;
    }
    DatItemScanner scanner(*text);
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
    return true;
}

} // namespace arv::frontend
