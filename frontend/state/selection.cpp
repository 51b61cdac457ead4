// What is highlighted, and who draws it.
#include "frontend/state/selection.h"

#include <utility>

namespace arv::frontend {

void Selection::setRow(int row) {
    // When a mirror is set, the stored row is the mirror's answer and not the asked row, so a row
    // the shown list lacks is kept as -1.
    m_row = m_mirror ? m_mirror(row) : row;
}

void Selection::mirrorRowsInto(RowMirror mirror) {
    m_mirror = std::move(mirror);
}

void Selection::follow(std::function<void()> follower) {
    m_followers.push_back(std::move(follower));
}

void Selection::show() const {
    for (const auto& follower : m_followers) {
        follower();
    }
}

} // namespace arv::frontend
