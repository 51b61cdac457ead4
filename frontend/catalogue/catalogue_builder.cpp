// Builds one directory's game list from the master list: the records its entry rules select
// whose ROM file is present, less those its filters drop, sorted by title.
#include "frontend/catalogue/catalogue_builder.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <numeric>
#include <string>

#include "common/text_compare.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/catalogue/rom_locator.h"

namespace arv::frontend {

namespace {

constexpr std::string_view kCustomEmulator = "Custom";
constexpr RowStore::Id kNotStored = std::numeric_limits<RowStore::Id>::max();

// Description and set-name rules select clones whatever the directory says; the test looks
// at the rule as written, so a blank before it loses the exemption.
bool selectsClones(std::string_view rule, long long useClones) {
    return useClones == 1 || rule.starts_with("1=") || rule.starts_with("0");
}

// The order of lessIgnoreCase on the descriptions, found once for every directory: the
// lower-case copies side by side in one text, sorted as row numbers.
std::vector<std::uint32_t> rankTitles(const MasterList& masterList) {
    std::string lowered;
    std::vector<std::size_t> ends;
    ends.reserve(masterList.size());
    for (std::size_t row = 0; row < masterList.size(); ++row) {
        lowered += toLowerAscii(masterList.field(row, MasterList::kDescription));
        ends.push_back(lowered.size());
    }
    const auto title = [&](std::uint32_t row) {
        const std::size_t begin = row == 0 ? 0 : ends[row - 1];
        return std::string_view(lowered).substr(begin, ends[row] - begin);
    };
    std::vector<std::uint32_t> order(masterList.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return title(a) < title(b); });
    std::vector<std::uint32_t> ranks(masterList.size());
    std::uint32_t rank = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at > 0 && title(order[at]) != title(order[at - 1])) {
            ++rank;
        }
        ranks[order[at]] = rank;
    }
    return ranks;
}

} // namespace

CatalogueBuilder::CatalogueBuilder(MasterList& masterList, RomLocator& roms,
                                   std::shared_ptr<RowStore> rows)
    : m_masterList(masterList), m_roms(roms), m_rows(std::move(rows)), m_matches(masterList),
      m_titleRanks(rankTitles(masterList)), m_stored(masterList.size(), kNotStored) {
    m_rankCount =
        m_titleRanks.empty()
            ? 0
            : *std::max_element(m_titleRanks.begin(), m_titleRanks.end()) + std::size_t{1};
}

DirectoryList CatalogueBuilder::SetupLists(std::string_view entries, long long useClones,
                                           std::string_view filters) {
    m_selected.clear();
    const std::vector<FieldPattern> filterRules = parseFilters(filters);
    Filters directoryFilters{m_matches.dropped(filterRules), {}};
    std::copy_if(filterRules.begin(), filterRules.end(),
                 std::back_inserter(directoryFilters.onRomFolder),
                 [](const FieldPattern& rule) { return rule.field == MasterList::kRomPathIndex; });
    for (const std::string_view rule : splitRules(entries)) {
        if (selectsClones(rule, useClones)) {
            searchForEntries(rule, directoryFilters);
        } else {
            searchForEntriesNoClones(rule, directoryFilters);
        }
    }
    std::erase_if(m_selected, [this](std::size_t row) {
        return m_masterList.field(row, MasterList::kDescription).empty();
    });
    sortByTitle();
    DirectoryList list(m_rows);
    for (const std::size_t row : m_selected) {
        list.append(storedRow(row));
    }
    return list;
}

// A counting sort by rank: titles equal without regard to case keep the order they were
// selected in, and the cost grows with the rows, not with their logarithm.
void CatalogueBuilder::sortByTitle() {
    m_rankStarts.assign(m_rankCount + 1, 0);
    for (const std::size_t row : m_selected) {
        ++m_rankStarts[m_titleRanks[row] + 1];
    }
    for (std::size_t rank = 0; rank < m_rankCount; ++rank) {
        m_rankStarts[rank + 1] += m_rankStarts[rank];
    }
    m_sorted.resize(m_selected.size());
    for (const std::size_t row : m_selected) {
        m_sorted[m_rankStarts[m_titleRanks[row]]++] = row;
    }
    m_selected.swap(m_sorted);
}

// A row is selected only once its ROM folder is written, and that is never written again, so
// the row a list holds stays the same for the whole rescan.
RowStore::Id CatalogueBuilder::storedRow(std::size_t index) {
    RowStore::Id& stored = m_stored[index];
    if (stored == kNotStored) {
        RowStore::Fields fields;
        for (std::size_t field = 0; field < GameRecord::kFieldCount; ++field) {
            fields[field] = m_masterList.field(index, field);
        }
        stored = m_rows->add(fields);
    }
    return stored;
}

void CatalogueBuilder::searchForEntries(std::string_view rule, const Filters& filters) {
    search(rule, filters, Clones::Included);
}

void CatalogueBuilder::searchForEntriesNoClones(std::string_view rule, const Filters& filters) {
    search(rule, filters, Clones::Excluded);
}

void CatalogueBuilder::search(std::string_view rule, const Filters& filters, Clones clones) {
    const auto parsed = parseEntryRule(rule);
    if (!parsed) {
        return;
    }
    for (const std::uint32_t index : m_matches.selected(*parsed)) {
        if (filters.dropped[index] != 0 ||
            (clones == Clones::Excluded && !m_masterList.isParent(index)) ||
            !FilterEntry(m_masterList, index, filters.onRomFolder)) {
            continue;
        }
        std::optional<std::size_t> folder;
        if (!romPresent(index, folder)) {
            continue;
        }
        // A record remembers the ROM folder it was first found in, unless custom.lst gave one.
        if (folder && m_masterList.field(index, MasterList::kRomPathIndex).empty()) {
            m_masterList.setRomPathIndex(index, *folder);
        }
        m_selected.push_back(index);
    }
}

// Custom records need no ROM file; any other is present when a ROM folder holds it.
bool CatalogueBuilder::romPresent(std::size_t index, std::optional<std::size_t>& folder) {
    const std::string_view emulator = m_masterList.field(index, MasterList::kEmulator);
    if (emulator == kCustomEmulator) {
        return true;
    }
    folder = m_roms.findRom(index, m_masterList.field(index, MasterList::kRomName), emulator);
    return folder.has_value();
}

} // namespace arv::frontend
