// The titles of the directory shown, arranged for letter jumps and the search.
#include "frontend/browser/title_index.h"

#include <algorithm>

#include "frontend/browser/upper_case.h"
#include "frontend/catalogue/directory_list.h"

namespace arv::frontend {

namespace {

// Ends each title in the joined text; since no title holds one, a search text without a line feed
// never matches across two titles.
constexpr char kTitleEnd = '\n';

} // namespace

// Titles "Ab" and "c" give capitals "AB\nC\n" and starts {0, 3, 5}; `size` is then 2.
void TitleIndex::rebuild(const DirectoryList& rows) {
    m_runs.clear();
    m_starts.assign(1, 0);
    std::string titles;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        titles += rows.description(row);
        titles.push_back(kTitleEnd);
        m_starts.push_back(static_cast<std::uint32_t>(titles.size()));
    }
    m_capitals = upperCase(titles);
    // Runs group neighbouring rows with the same initial, in row order; an initial that comes back
    // after others starts a new run.
    for (int row = 0; row < size(); ++row) {
        const int initial = initialOf(row);
        if (m_runs.empty() || m_runs.back().initial != initial) {
            m_runs.push_back({row, initial});
        }
    }
}

int TitleIndex::initialOf(int row) const {
    if (row < 0 || row >= size()) {
        return -1;
    }
    const std::uint32_t begin = m_starts[static_cast<std::size_t>(row)];
    // An empty title begins with its own line feed, which gives -1.
    const char first = m_capitals[begin];
    return first == kTitleEnd ? -1 : static_cast<unsigned char>(first);
}

std::size_t TitleIndex::runOf(int row) const {
    // Runs are in row order, so the run holding `row` is the last one whose first row is at or
    // before it, found by binary search.
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), row,
                         [](int value, const Run& run) { return value < run.first; });
    return static_cast<std::size_t>(after - m_runs.begin()) - 1;
}

int TitleIndex::runEnd(std::size_t run) const {
    return run + 1 < m_runs.size() ? m_runs[run + 1].first : size();
}

int TitleIndex::nextLetter(int row, int anchorRow) const {
    if (row >= size() - 1) {
        return row;
    }
    // A row before the first has no initial, so the jump goes on from the first.
    row = std::max(row, 0);
    const int anchor = initialOf(anchorRow);
    for (std::size_t run = runOf(row); run < m_runs.size(); ++run) {
        // E.g. runs A at 0, B at 5 and C at 9, anchor initial A, row 3: run 0 is not after A, run
        // 1 is, and the jump lands on max(3, 5) = 5.
        if (m_runs[run].initial > anchor) {
            return std::max(row, m_runs[run].first);
        }
    }
    return size() - 1;
}

int TitleIndex::previousLetter(int row, int anchorRow) const {
    if (row <= 0 || row >= size()) {
        return row;
    }
    const int anchor = initialOf(anchorRow);
    // Walks back from the run holding `row` to run 0; `run-- > 0` stops after run 0 without the
    // unsigned index wrapping. The landing is the run's last row, capped at `row` for the holding
    // run.
    for (std::size_t run = runOf(row) + 1; run-- > 0;) {
        if (m_runs[run].initial < anchor) {
            return std::min(row, runEnd(run) - 1);
        }
    }
    return 0;
}

std::optional<int> TitleIndex::findContaining(std::string_view capitals, int from, int to) const {
    from = std::max(from, 0);
    to = std::min(to, size());
    if (from >= to) {
        return std::nullopt;
    }
    // Cut after the line feed of row `to - 1`, so a match must end within the rows before `to`.
    const std::string_view titles =
        std::string_view(m_capitals).substr(0, m_starts[static_cast<std::size_t>(to)]);
    const std::size_t found = titles.find(capitals, m_starts[static_cast<std::size_t>(from)]);
    if (found == std::string_view::npos) {
        return std::nullopt;
    }
    // The match's row is the last title start at or before it: with starts {0, 3, 5}, a match at 3
    // gives row 1.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), found);
    return static_cast<int>(after - m_starts.begin()) - 1;
}

} // namespace arv::frontend
