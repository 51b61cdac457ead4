// `RowStore`: the distinct rows of the directory lists, each kept once. The 200 directories
// of a full catalogue hold 800000 rows between them but only about 20000 different ones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/game_record.h"

namespace arv::frontend {

class RowStore final {
public:
    using Id = std::uint32_t;
    using Fields = std::array<std::string_view, GameRecord::kFieldCount>;

    std::size_t size() const { return m_hashes.size(); }

    // The row read from a list line that needs no cleaning: `line` is exactly 14 fields
    // joined by "|" without a character that cleaning removes. Nullopt when no row reads so.
    std::optional<Id> findLine(std::string_view line) const;
    // The row of a list line as the list files are read: cleaned, then its first 14 pieces at
    // "|" (missing ones empty). Added when new.
    Id addLine(std::string_view line);
    // The row of these fields, added when new.
    Id add(const Fields& fields);

    std::string_view field(Id row, std::size_t field) const;
    // The 14 fields joined by "|", as a list file holds the row.
    std::string_view line(Id row) const;

private:
    std::size_t rowBegin(Id row) const;
    // The row just put at the end of the text and the field ends, or the same one already
    // stored, in which case the new copy is taken off again.
    Id keepUnlessKnown(std::size_t begin, bool readable);
    bool sameFields(Id row, std::size_t begin) const;
    void insert(Id row);
    void grow();

    // Every row's line back to back, and where each of its fields ends in that text.
    std::string m_text;
    std::vector<std::uint32_t> m_ends;
    std::vector<std::uint64_t> m_hashes;
    // Whether a row's line reads back as its own fields, so that findLine may answer it.
    std::vector<bool> m_readable;
    // Open addressing over row ids; a power of two in size, at most half full.
    std::vector<Id> m_slots;
};

} // namespace arv::frontend
