// Builds one directory's game list from the master list: the records its entry rules select
// whose ROM file is present, less those its filters drop, sorted by title.
#include "frontend/catalogue/catalogue_builder.h"

#include <algorithm>
#include <string>

#include "common/text_compare.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/catalogue/rom_locator.h"

namespace arv::frontend {

namespace {

constexpr std::string_view kCustomEmulator = "Custom";

// Description and set-name rules select clones whatever the directory says; the test looks
// at the rule as written, so a blank before it loses the exemption.
bool selectsClones(std::string_view rule, long long useClones) {
    return useClones == 1 || rule.starts_with("1=") || rule.starts_with("0");
}

} // namespace

DirectoryList CatalogueBuilder::SetupLists(std::string_view entries, long long useClones,
                                           std::string_view filters) {
    m_selected.clear();
    const std::vector<FieldPattern> filterRules = parseFilters(filters);
    for (const std::string_view rule : splitRules(entries)) {
        if (selectsClones(rule, useClones)) {
            searchForEntries(rule, filterRules);
        } else {
            searchForEntriesNoClones(rule, filterRules);
        }
    }
    std::erase_if(m_selected,
                  [this](std::size_t row) { return m_masterList.row(row).description.empty(); });
    sortByTitle();
    DirectoryList list;
    for (const std::size_t row : m_selected) {
        list.append(m_masterList.row(row));
    }
    return list;
}

// The same order as lessIgnoreCase on the descriptions, on their lower-case copies side by
// side in one text: a sort of 40000 rows then stays in the cache instead of visiting a master
// list row for each comparison.
void CatalogueBuilder::sortByTitle() {
    std::string lowered;
    std::vector<std::size_t> ends;
    ends.reserve(m_selected.size());
    for (const std::size_t row : m_selected) {
        lowered += toLowerAscii(m_masterList.row(row).description);
        ends.push_back(lowered.size());
    }
    struct Key {
        std::string_view title;
        std::size_t row;
    };
    std::vector<Key> keys;
    keys.reserve(m_selected.size());
    for (std::size_t index = 0; index < m_selected.size(); ++index) {
        const std::size_t begin = index == 0 ? 0 : ends[index - 1];
        keys.push_back(
            {std::string_view(lowered).substr(begin, ends[index] - begin), m_selected[index]});
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.title < b.title; });
    for (std::size_t index = 0; index < keys.size(); ++index) {
        m_selected[index] = keys[index].row;
    }
}

void CatalogueBuilder::searchForEntries(std::string_view rule,
                                        const std::vector<FieldPattern>& filters) {
    search(rule, filters, Clones::Included);
}

void CatalogueBuilder::searchForEntriesNoClones(std::string_view rule,
                                                const std::vector<FieldPattern>& filters) {
    search(rule, filters, Clones::Excluded);
}

void CatalogueBuilder::search(std::string_view rule, const std::vector<FieldPattern>& filters,
                              Clones clones) {
    const auto parsed = parseEntryRule(rule);
    if (!parsed) {
        return;
    }
    for (std::size_t index = 0; index < m_masterList.size(); ++index) {
        GameRecord& row = m_masterList.row(index);
        if (!entryMatches(row.field(parsed->field), parsed->pattern) ||
            (clones == Clones::Excluded && !row.isParent())) {
            continue;
        }
        std::optional<std::size_t> folder;
        if (!romPresent(row, folder) || !FilterEntry(row, filters)) {
            continue;
        }
        // A record remembers the ROM folder it was first found in, unless custom.lst gave one.
        if (folder && row.romPathIndex.empty()) {
            row.romPathIndex = std::to_string(*folder);
        }
        m_selected.push_back(index);
    }
}

// Custom records need no ROM file; any other is present when a ROM folder holds it.
bool CatalogueBuilder::romPresent(const GameRecord& row, std::optional<std::size_t>& folder) {
    if (row.emulator == kCustomEmulator) {
        return true;
    }
    folder = m_roms.findRom(row);
    return folder.has_value();
}

} // namespace arv::frontend
