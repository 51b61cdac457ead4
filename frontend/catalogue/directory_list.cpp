// `DirectoryList`: the sorted game rows of one virtual directory, kept compactly because 200
// directories of up to 4000 rows live in memory for the whole run.
#include "frontend/catalogue/directory_list.h"

namespace arv::frontend {

std::string_view DirectoryList::field(std::size_t row, std::size_t field) const {
    const Row& stored = m_rows[row];
    const std::uint32_t begin = field == 0 ? 0 : stored.ends[field - 1];
    return std::string_view(stored.text).substr(begin, stored.ends[field] - begin);
}

GameRecord DirectoryList::record(std::size_t row) const {
    GameRecord record;
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        record.field(index) = field(row, index);
    }
    return record;
}

void DirectoryList::append(const GameRecord& record) {
    if (full()) {
        return;
    }
    Row row;
    std::size_t length = 0;
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        length += record.field(index).size();
    }
    row.text.reserve(length);
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        row.text += record.field(index);
        row.ends[index] = static_cast<std::uint32_t>(row.text.size());
    }
    m_rows.push_back(std::move(row));
}

} // namespace arv::frontend
