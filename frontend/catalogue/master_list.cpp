// The `MasterList`: every game of masterlist.lst followed by the hand-made ones of custom.lst,
// loaded afresh at each rescan.
#include "frontend/catalogue/master_list.h"

#include <utility>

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

// A row without a set name names no game, and would end every scan that reached it.
void MasterList::addLines(std::string_view text) {
    for (const std::string_view line : splitTextLines(text)) {
        GameRecord row = parseRecordLine(line);
        if (!row.romName.empty()) {
            m_rows.push_back(std::move(row));
        }
    }
}

} // namespace arv::frontend
