// What is highlighted: a directory and a row of its list, the one place every part reads it
// from. Moves are quiet, so a step that moves several times (a directory, then a row) is drawn
// once: the step calls `show()` when it is done, and the followers draw it.
#pragma once

#include <functional>
#include <vector>

namespace arv::frontend {

class Selection final {
public:
    // Answers the row the shown list accepts, which is -1 for one it does not have.
    using RowMirror = std::function<int(int row)>;

    int directory() const { return m_directory; }
    int row() const { return m_row; }
    void setDirectory(int directory) { m_directory = directory; }
    void setRow(int row);
    // The shown list takes each row as it is set, before anything is drawn.
    void mirrorRowsInto(RowMirror mirror);
    // Followers run in the order they were added, on every `show()`.
    void follow(std::function<void()> follower);
    // Draws the selection: after a step that moved it, or where a step redraws without a move.
    void show() const;

private:
    int m_directory = 0;
    int m_row = -1;
    RowMirror m_mirror;
    std::vector<std::function<void()>> m_followers;
};

} // namespace arv::frontend
