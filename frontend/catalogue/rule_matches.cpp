/*
 * Works out once, per distinct field number and pattern, which master list rows an entry rule
 * selects and which rows a filter drops, so that every directory of a rescan reuses the same
 * scans. Both caches are std::maps keyed by field and pattern, so references into them stay valid
 * as more keys are added. Rules on MasterList::kRomPathIndex are never cached. The two scratch
 * vectors are overwritten by the next call of the method that filled them.
 */
#include "frontend/catalogue/rule_matches.h"

#include <algorithm>

#include "frontend/catalogue/master_list.h"

namespace arv::frontend {

RuleMatches::RuleMatches(const MasterList& masterList) : m_masterList(masterList) {}

const std::vector<std::uint32_t>& RuleMatches::selected(const FieldPattern& rule) {
    // A rule on the ROM path field is rescanned into m_selectedNow on every call. Any other field
    // and pattern is scanned once and then answered from m_selected.
    const bool changing = rule.field == MasterList::kRomPathIndex;
    std::vector<std::uint32_t>* rows = &m_selectedNow;
    if (!changing) {
        // try_emplace adds an empty vector the first time a key is seen. A later rule with the
        // same field and pattern, such as 5 and "MAME", finds that entry and gets the stored rows
        // back without a scan.
        const auto [found, added] = m_selected.try_emplace(Key(rule.field, rule.pattern));
        if (!added) {
            return found->second;
        }
        rows = &found->second;
    }
    rows->clear();
    for (std::size_t row = 0; row < m_masterList.size(); ++row) {
        if (entryMatches(m_masterList.field(row, rule.field), rule.pattern)) {
            rows->push_back(static_cast<std::uint32_t>(row));
        }
    }
    return *rows;
}

const std::vector<std::uint8_t>& RuleMatches::dropped(const std::vector<FieldPattern>& filters) {
    // Every row starts at 0 and ends non-zero only if some filter drops it. With no filters every
    // byte stays 0.
    m_droppedNow.assign(m_masterList.size(), 0);
    for (const FieldPattern& filter : filters) {
        if (filter.field == MasterList::kRomPathIndex) {
            continue;
        }
        const std::vector<std::uint8_t>& byFilter = droppedBy(filter);
        // byFilter and m_droppedNow are both sized to the master list, so this element-wise OR
        // walks the same rows in each.
        std::transform(
            m_droppedNow.begin(), m_droppedNow.end(), byFilter.begin(), m_droppedNow.begin(),
            [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a | b); });
    }
    return m_droppedNow;
}

const std::vector<std::uint8_t>& RuleMatches::droppedBy(const FieldPattern& filter) {
    const auto [found, added] = m_dropped.try_emplace(Key(filter.field, filter.pattern));
    std::vector<std::uint8_t>& rows = found->second;
    // Only a newly added key is scanned. A cached key's bytes are returned as they are.
    if (added) {
        rows.resize(m_masterList.size());
        for (std::size_t row = 0; row < m_masterList.size(); ++row) {
            rows[row] = filterExcludes(m_masterList.field(row, filter.field), filter.pattern);
        }
    }
    return rows;
}

} // namespace arv::frontend
