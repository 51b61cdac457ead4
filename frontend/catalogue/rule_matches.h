// What each distinct rule of a rescan picks out of the master list, worked out once: the
// directories of a dirs.ini share many rules ("5=MAME", a filter against mature games), and
// testing every row against each again for every directory was most of a rescan's time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/catalogue/selection_rule.h"

namespace arv::frontend {

class MasterList;

class RuleMatches final {
public:
    // The master list must keep its rows while this lives; only field 8, which the rescan
    // writes as it goes, is never remembered.
    explicit RuleMatches(const MasterList& masterList);

    // The rows an entry rule selects, in master list order.
    const std::vector<std::uint32_t>& selected(const FieldPattern& rule);
    // One byte per row, not zero where any of the filters drops the row; filters on field 8
    // are left out, for the caller to test as the rescan goes.
    const std::vector<std::uint8_t>& dropped(const std::vector<FieldPattern>& filters);

private:
    using Key = std::pair<std::size_t, std::string>;

    const std::vector<std::uint8_t>& droppedBy(const FieldPattern& filter);

    const MasterList& m_masterList;
    std::map<Key, std::vector<std::uint32_t>> m_selected;
    std::map<Key, std::vector<std::uint8_t>> m_dropped;
    // Scratch for an entry rule on field 8, and for a directory's filters together.
    std::vector<std::uint32_t> m_selectedNow;
    std::vector<std::uint8_t> m_droppedNow;
};

} // namespace arv::frontend
