// The titles of the directory shown, arranged so that letter jumps and the search cost about
// the same for 40000 rows as for 4000: the runs of rows that share an initial, and every
// title in capitals back to back in one text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv::frontend {

class DirectoryList;

class TitleIndex final {
public:
    void rebuild(const DirectoryList& rows);

    int size() const { return static_cast<int>(m_starts.size()) - 1; }
    // Where the next-letter jump from `row` lands: the first row from there on whose initial
    // comes after the initial of `anchorRow`, else the last row.
    int nextLetter(int row, int anchorRow) const;
    // Where the previous-letter jump from `row` lands: the first row from there back whose
    // initial comes before the initial of `anchorRow`, else row 0.
    int previousLetter(int row, int anchorRow) const;
    // The first row in [from, to) whose title in capitals contains `capitals`.
    std::optional<int> findContaining(std::string_view capitals, int from, int to) const;

private:
    // A row's initial in capitals as a byte value; -1 for an empty title or a row that is not
    // there, which comes before every letter.
    int initialOf(int row) const;
    // The index of the run that holds `row`.
    std::size_t runOf(int row) const;
    int runEnd(std::size_t run) const;

    struct Run {
        int first;
        int initial;
    };

    std::vector<Run> m_runs;
    // The titles in capitals, each followed by a line feed, which no title holds.
    std::string m_capitals;
    // Where each title begins in m_capitals, and its length at the end.
    std::vector<std::uint32_t> m_starts{0};
};

} // namespace arv::frontend
