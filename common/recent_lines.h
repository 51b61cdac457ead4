// A record of lines a long run would otherwise grow without end (calls seen by a test backend,
// commands sent to a viewer): it keeps at least the newest `limit` lines, dropping the oldest
// in one go once it holds twice as many, so adding a line stays cheap.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace arv {

class RecentLines {
public:
    static constexpr std::size_t kDefaultLimit = 1000;

    explicit RecentLines(std::size_t limit = kDefaultLimit) : m_limit(limit) {}

    void add(std::string line) {
        if (m_lines.size() >= 2 * m_limit) {
            m_lines.erase(m_lines.begin(), m_lines.end() - static_cast<std::ptrdiff_t>(m_limit));
        }
        m_lines.push_back(std::move(line));
    }
    // Oldest first.
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::size_t m_limit;
    std::vector<std::string> m_lines;
};

} // namespace arv
