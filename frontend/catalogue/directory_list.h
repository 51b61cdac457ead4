// `DirectoryList`: the sorted game rows of one virtual directory, as many as it selects, kept
// compactly because up to 200 of them live in memory for the whole run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/game_record.h"

namespace arv::frontend {

class DirectoryList final {
public:
    using Fields = std::array<std::string_view, GameRecord::kFieldCount>;

    std::size_t size() const { return m_ends.size() / GameRecord::kFieldCount; }
    bool empty() const { return m_ends.empty(); }
    // Characters of all fields of all rows together.
    std::size_t textSize() const { return m_text.size(); }

    std::string_view field(std::size_t row, std::size_t field) const;
    std::string_view romName(std::size_t row) const { return field(row, 0); }
    std::string_view description(std::size_t row) const { return field(row, 1); }
    GameRecord record(std::size_t row) const;

    // Adds a row at the end.
    void append(const GameRecord& record);
    void append(const Fields& fields);
    // Room for this many rows and characters, so a list read or built whole grows once.
    void reserve(std::size_t rows, std::size_t characters);
    void clear();

private:
    // Every field of every row back to back in one text, and where each field ends in it.
    std::string m_text;
    std::vector<std::uint32_t> m_ends;
};

} // namespace arv::frontend
