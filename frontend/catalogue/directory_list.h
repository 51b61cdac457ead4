// `DirectoryList`: the sorted game rows of one virtual directory, kept compactly because 200
// directories of up to 4000 rows live in memory for the whole run.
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
    // Rows shown and cached per directory.
    static constexpr std::size_t kMaxRows = 4000;

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    bool full() const { return m_rows.size() == kMaxRows; }

    std::string_view field(std::size_t row, std::size_t field) const;
    std::string_view romName(std::size_t row) const { return field(row, 0); }
    std::string_view description(std::size_t row) const { return field(row, 1); }
    GameRecord record(std::size_t row) const;

    // Adds a row at the end; ignored once the list is full.
    void append(const GameRecord& record);
    void clear() { m_rows.clear(); }

private:
    // The fields back to back in one string, with where each one ends.
    struct Row {
        std::string text;
        std::array<std::uint32_t, GameRecord::kFieldCount> ends{};
    };

    std::vector<Row> m_rows;
};

} // namespace arv::frontend
