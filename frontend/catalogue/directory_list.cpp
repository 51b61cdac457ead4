// `DirectoryList`: the sorted game rows of one virtual directory, as many as it selects. Up to
// 200 of them live in memory for the whole run and share most of their rows, so each list is
// a sequence of rows of a store that the lists of a catalogue have in common.
#include "frontend/catalogue/directory_list.h"

namespace arv::frontend {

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

void DirectoryList::append(const Fields& fields) {
    append(store().add(fields));
}

RowStore& DirectoryList::store() {
    if (!m_store) {
        m_store = std::make_shared<RowStore>();
    }
    return *m_store;
}

// The store goes too: a rescan builds every list again in a new one while the old lists are
// emptied.
void DirectoryList::clear() {
    m_store = nullptr;
    m_rows = {};
}

} // namespace arv::frontend
