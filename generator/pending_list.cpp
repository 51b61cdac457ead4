// Sorting once at the end gives the order a list kept sorted at every insertion would have,
// at a fraction of the cost for tens of thousands of games.
#include "generator/pending_list.h"

#include <algorithm>

#include "common/text_compare.h"

namespace arv::generator {

namespace {

constexpr std::size_t kFirstItemField = 1;
constexpr std::size_t kLastItemField = 12;

} // namespace

void PendingList::add(const GameRecord& record) {
    Item item;
    std::size_t length = record.romName.size() + kLastItemField + 2;
    for (std::size_t index = kFirstItemField; index <= kLastItemField; ++index) {
        length += record.field(index).size();
    }
    item.text.reserve(length);
    for (std::size_t index = kFirstItemField; index <= kLastItemField; ++index) {
        item.text += '|';
        item.text += record.field(index);
    }
    item.text += "|^";
    item.romStart = item.text.size();
    item.text += record.romName;
    m_items.push_back(std::move(item));
}

std::string PendingList::masterListText() {
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const Item& a, const Item& b) { return lessIgnoreCase(a.text, b.text); });
    std::string text;
    std::size_t length = 0;
    for (const Item& item : m_items) {
        length += item.text.size() + 1;
    }
    text.reserve(length);
    for (const Item& item : m_items) {
        if (item.romStart == item.text.size()) {
            continue;
        }
        // The item is split at its own "^", so a "^" inside a value cannot shift the fields.
        text.append(item.text, item.romStart);
        text.append(item.text, 0, item.romStart - 1);
        text += "\r\n";
    }
    return text;
}

} // namespace arv::generator
