// `DirectoryList`: the sorted game rows of one virtual directory, as many as it selects, kept
// compactly because up to 200 of them live in memory for the whole run.
#include "frontend/catalogue/directory_list.h"

namespace arv::frontend {

std::string_view DirectoryList::field(std::size_t row, std::size_t field) const {
    const std::size_t at = row * GameRecord::kFieldCount + field;
    const std::uint32_t begin = at == 0 ? 0 : m_ends[at - 1];
    return std::string_view(m_text).substr(begin, m_ends[at] - begin);
}

GameRecord DirectoryList::record(std::size_t row) const {
    GameRecord record;
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        record.field(index) = field(row, index);
    }
    return record;
}

void DirectoryList::append(const GameRecord& record) {
    Fields fields;
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        fields[index] = record.field(index);
    }
    append(fields);
}

// A list's text stays far below 4 GB (40000 rows are a few megabytes), so the ends fit in
// 32 bits.
void DirectoryList::append(const Fields& fields) {
    for (const std::string_view value : fields) {
        m_text += value;
        m_ends.push_back(static_cast<std::uint32_t>(m_text.size()));
    }
}

void DirectoryList::reserve(std::size_t rows, std::size_t characters) {
    m_ends.reserve(rows * GameRecord::kFieldCount);
    m_text.reserve(characters);
}

// The memory goes back too: a rescan builds every list again while the old ones are emptied.
void DirectoryList::clear() {
    m_text = {};
    m_ends = {};
}

} // namespace arv::frontend
