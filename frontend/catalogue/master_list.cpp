// The `MasterList`: every game of masterlist.lst followed by the hand-made ones of custom.lst,
// loaded afresh at each rescan.
#include "frontend/catalogue/master_list.h"

#include <algorithm>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "shared/record_line.h"

namespace arv::frontend {

namespace {

constexpr std::size_t kFields = MasterList::kFieldCount;

std::string whyUnreadable(FileSystem& fs, const std::string& path) {
    if (fs.directoryExists(path)) {
        return path + " is a folder, not a file";
    }
    if (fs.fileExists(path)) {
        return path + " is there but cannot be read (check its owner and permissions)";
    }
    return "there is no " + path;
}

} // namespace

void MasterList::load(std::string_view masterText, std::string_view customText) {
    // Rows of an earlier, longer load must not follow the new ones.
    m_text.clear();
    m_ends.clear();
    m_written.clear();
    const auto lines =
        static_cast<std::size_t>(std::count(masterText.begin(), masterText.end(), '\n') +
                                 std::count(customText.begin(), customText.end(), '\n')) +
        2;
    m_text.reserve(masterText.size() + customText.size());
    m_ends.reserve(lines * kFields);
    addLines(masterText);
    addLines(customText);
    m_written.resize(m_ends.size() / kFields);
}

bool MasterList::load(FileSystem& fs, const std::string& appDir, std::string* error) {
    const std::string masterPath = joinPath(appDir, kMasterListFileName);
    const auto master = fs.readFile(masterPath);
    if (!master) {
        if (error) {
            *error = whyUnreadable(fs, masterPath);
        }
        return false;
    }
    const std::string customPath = joinPath(appDir, kCustomListFileName);
    if (!fs.fileExists(customPath)) {
        ignoreFailure([&] { return fs.writeFileAtomic(customPath, ""); });
    }
    const auto custom = fs.readFile(customPath);
    load(*master, custom.value_or(""));
    return true;
}

void MasterList::setRomPathIndex(std::size_t row, std::size_t folder) {
    m_written[row] = std::to_string(folder);
}

void MasterList::addLines(std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        addLine(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// The list line rule: cleaned, then its first 14 pieces at "|", missing ones empty. A row
// without a set name names no game, and would end every scan that reached it.
void MasterList::addLine(std::string_view line) {
    const std::size_t textBegin = m_text.size();
    const std::size_t endsBegin = m_ends.size();
    for (const char c : line) {
        if (isStrippedCharacter(c)) {
            continue;
        }
        if (c == '|') {
            if (m_ends.size() - endsBegin + 1 == kFields) {
                break;
            }
            m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
            continue;
        }
        m_text.push_back(c);
    }
    m_ends.resize(endsBegin + kFields, static_cast<std::uint32_t>(m_text.size()));
    if (m_ends[endsBegin] == textBegin) {
        m_text.resize(textBegin);
        m_ends.resize(endsBegin);
    }
}

} // namespace arv::frontend
