// `DirectoryList`: the sorted game rows of one virtual directory, as many as it selects. Up to
// 200 of them live in memory for the whole run and share most of their rows, so each list is
// a sequence of rows of a store that the lists of a catalogue have in common.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "frontend/catalogue/row_store.h"
#include "shared/game_record.h"

namespace arv::frontend {

class DirectoryList final {
public:
    using Fields = RowStore::Fields;

    // A list with a store of its own, made at its first row.
    DirectoryList() = default;
    // A list that keeps its rows in `rows`, which other lists may share.
    explicit DirectoryList(std::shared_ptr<RowStore> rows) : m_store(std::move(rows)) {}

    std::size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    std::string_view field(std::size_t row, std::size_t field) const {
        return m_store->field(m_rows[row], field);
    }
    std::string_view romName(std::size_t row) const { return field(row, 0); }
    std::string_view description(std::size_t row) const { return field(row, 1); }
    GameRecord record(std::size_t row) const;
    // The row's 14 fields joined by "|", as its cache line holds them.
    std::string_view line(std::size_t row) const { return m_store->line(m_rows[row]); }

    // Adds a row at the end.
    void append(const GameRecord& record);
    void append(const Fields& fields);
    // Adds a row of `store()` at the end.
    void append(RowStore::Id row) { m_rows.push_back(row); }
    RowStore& store();
    void clear();

private:
    std::shared_ptr<RowStore> m_store;
    std::vector<RowStore::Id> m_rows;
};

} // namespace arv::frontend
