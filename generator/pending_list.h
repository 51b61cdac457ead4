// The pending list: one item per parsed game, kept until the master list is written.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shared/game_record.h"

namespace arv::generator {

class PendingList final {
public:
    void clear() { m_items.clear(); }
    // Adds the record's item: "|" + fields 1 to 12 joined by "|" + "|^" + romName.
    void add(const GameRecord& record);
    std::size_t size() const { return m_items.size(); }

    // The master-list text: the items ascending by their text without regard to case, equal
    // items in the order they were added, each as romName followed by the item's fields and
    // CR LF. Items without a set name are left out.
    std::string masterListText();

private:
    struct Item {
        std::string text;
        std::size_t romStart = 0; // where romName begins in text
    };

    std::vector<Item> m_items;
};

} // namespace arv::generator
