// The `MasterList`: every game of masterlist.lst followed by the hand-made ones of custom.lst,
// loaded afresh at each rescan.
#include "frontend/catalogue/master_list.h"

#include <algorithm>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "shared/record_line.h"
#include "shared/text_lines.h"

namespace arv::frontend {

void MasterList::load(std::string_view masterText, std::string_view customText) {
    // Rows of an earlier, longer load must not follow the new ones.
    m_rows.clear();
    addLines(masterText);
    addLines(customText);
    const auto firstEnd = std::find_if(m_rows.begin(), m_rows.end(),
                                       [](const GameRecord& row) { return row.romName.empty(); });
    m_scanEnd = static_cast<std::size_t>(firstEnd - m_rows.begin());
}

bool MasterList::load(FileSystem& fs, const std::string& appDir) {
    const auto master = fs.readFile(joinPath(appDir, kMasterListFileName));
    if (!master) {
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

void MasterList::addLines(std::string_view text) {
    for (const std::string_view line : splitTextLines(text)) {
        m_rows.push_back(parseRecordLine(line));
    }
}

} // namespace arv::frontend
