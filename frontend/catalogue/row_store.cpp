// `RowStore`: the distinct rows of the directory lists, each kept once. The 200 directories
// of a full catalogue hold 800000 rows between them but only about 20000 different ones.
#include "frontend/catalogue/row_store.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "shared/record_line.h"

namespace arv::frontend {

namespace {

constexpr std::size_t kFields = GameRecord::kFieldCount;
// Marks an empty slot in m_slots, so no row may take the largest Id.
constexpr RowStore::Id kNoRow = std::numeric_limits<RowStore::Id>::max();
// The slot table starts at this size and only doubles, so its size stays a power of two and `hash
// & mask` picks a slot.
constexpr std::size_t kFirstSlots = 1024;

// Eight bytes a step: start-up hashes every line of every cache file, 89 MB for a full
// catalogue, so the hash must cost little more than reading the text.
std::uint64_t hashText(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9e3779b97f4a7c15ULL;
    // The length seeds the hash because the tail below is padded with zero bytes; without it, a
    // text and the same text plus a zero byte would hash alike.
    std::uint64_t hash = text.size() * kMultiplier;
    const char* at = text.data();
    std::size_t left = text.size();
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, at, left);
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 32);
}

// A field holding "|" or a stripped character would not come back the same through addLine, so a
// row made with one is marked unreadable.
bool readsBack(std::string_view field) {
    return std::none_of(field.begin(), field.end(),
                        [](char c) { return c == '|' || isStrippedCharacter(c); });
}

} // namespace

// Probes from the hash's slot up to an empty slot. Only readable rows match, so a cache line never
// resolves to a row whose fields it would split differently.
std::optional<RowStore::Id> RowStore::findLine(std::string_view line) const {
    if (m_slots.empty()) {
        return std::nullopt;
    }
    const std::uint64_t hash = hashText(line);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Id row = m_slots[slot];
        if (row == kNoRow) {
            return std::nullopt;
        }
        if (m_hashes[row] == hash && m_readable[row] && this->line(row) == line) {
            return row;
        }
    }
}

// The cleaning and splitting of the list line rule, done straight into the text.
RowStore::Id RowStore::addLine(std::string_view line) {
    const std::size_t begin = m_text.size();
    std::size_t field = 0;
    for (const char c : line) {
        if (isStrippedCharacter(c)) {
            continue;
        }
        if (c == '|') {
            // A 14th "|" ends the line, and whatever follows it is dropped.
            if (field + 1 == kFields) {
                break;
            }
            m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
            ++field;
        }
        // The separator is kept in the text; the field's end was recorded before it, so field()
        // skips it.
        m_text.push_back(c);
    }
    m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
    // Missing fields become empty ones, each after a "|": "a|b" is stored as "a|b" followed by
    // twelve more "|", with ends 1, 3, 4 … 15.
    for (++field; field < kFields; ++field) {
        m_text.push_back('|');
        m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
    }
    return keepUnlessKnown(begin, true);
}

// Joins the fields with "|" as addLine stores them, so equal rows from either path can share one
// Id.
RowStore::Id RowStore::add(const Fields& fields) {
    const std::size_t begin = m_text.size();
    bool readable = true;
    for (std::size_t field = 0; field < kFields; ++field) {
        if (field > 0) {
            m_text.push_back('|');
        }
        m_text += fields[field];
        m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
        readable = readable && readsBack(fields[field]);
    }
    return keepUnlessKnown(begin, readable);
}

std::string_view RowStore::field(Id row, std::size_t field) const {
    const std::size_t at = row * kFields + field;
    // Later fields start one past the previous end, after its "|".
    const std::size_t begin = field == 0 ? rowBegin(row) : m_ends[at - 1] + 1;
    return std::string_view(m_text).substr(begin, m_ends[at] - begin);
}

std::string_view RowStore::line(Id row) const {
    const std::size_t begin = rowBegin(row);
    return std::string_view(m_text).substr(begin, m_ends[row * kFields + kFields - 1] - begin);
}

std::size_t RowStore::rowBegin(Id row) const {
    // Rows lie back to back, so a row starts at the end of the previous row's last field.
    return row == 0 ? 0 : m_ends[row * kFields - 1];
}

// The new row's text and ends are already appended. A duplicate is rolled back and the first Id
// returned, keeping that row's readable flag.
RowStore::Id RowStore::keepUnlessKnown(std::size_t begin, bool readable) {
    const std::string_view added = std::string_view(m_text).substr(begin);
    const std::uint64_t hash = hashText(added);
    const std::size_t mask = m_slots.empty() ? 0 : m_slots.size() - 1;
    for (std::size_t slot = hash & mask; !m_slots.empty(); slot = (slot + 1) & mask) {
        const Id row = m_slots[slot];
        if (row == kNoRow) {
            break;
        }
        if (m_hashes[row] == hash && line(row) == added && sameFields(row, begin)) {
            m_text.resize(begin);
            m_ends.resize(m_ends.size() - kFields);
            return row;
        }
    }
    const Id row = static_cast<Id>(size());
    m_hashes.push_back(hash);
    m_readable.push_back(readable);
    // Growing past half full keeps probes short and guarantees an empty slot, which ends every
    // probe loop; grow() also places the new row.
    if (2 * size() > m_slots.size()) {
        grow();
    } else {
        insert(row);
    }
    return row;
}

// Equal lines can still split differently when a field holds a "|".
bool RowStore::sameFields(Id row, std::size_t begin) const {
    const std::size_t known = row * kFields;
    const std::size_t added = m_ends.size() - kFields;
    const std::size_t knownBegin = rowBegin(row);
    for (std::size_t field = 0; field < kFields; ++field) {
        if (m_ends[known + field] - knownBegin != m_ends[added + field] - begin) {
            return false;
        }
    }
    return true;
}

void RowStore::insert(Id row) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = m_hashes[row] & mask;
    while (m_slots[slot] != kNoRow) {
        slot = (slot + 1) & mask;
    }
    m_slots[slot] = row;
}

void RowStore::grow() {
    // Rehashing reuses the stored hashes, so no text is hashed again.
    m_slots.assign(std::max(kFirstSlots, 2 * m_slots.size()), kNoRow);
    for (Id row = 0; row < size(); ++row) {
        insert(row);
    }
}

} // namespace arv::frontend
