// File-name patterns such as "*.dat" or "*.png;*.jpg;*.bmp;*.pcx".
#include "common/wildcard.h"

#include "common/text_compare.h"

namespace arv {

namespace {

// Iterative match with single-star backtracking: linear for the patterns we use.
bool matchesWildcard(std::string_view name, std::string_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    // npos means no star has been seen yet, so a mismatch fails at once.
    std::size_t starPattern = std::string_view::npos;
    std::size_t starName = 0;
    while (n < name.size()) {
        // '?' takes any one character; others are compared with ASCII case folded.
        if (p < pattern.size() &&
            (pattern[p] == '?' || asciiLower(pattern[p]) == asciiLower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star is first tried as matching nothing.
            starPattern = p++;
            starName = n;
        } else if (starPattern != std::string_view::npos) {
            // On a mismatch the last star takes one more character. For "a.dat" against "*.dat",
            // '.' fails on 'a', the star takes "a", and the rest matches.
            p = starPattern + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Trailing stars match an empty rest, so "abc" matches "abc*".
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

bool matchesWildcardList(std::string_view name, std::string_view patterns) {
    while (true) {
        const auto end = patterns.find(';');
        // Pieces are trimmed and empty ones skipped, so "*.png; *.jpg;" works.
        const auto pattern = trimSpaces(patterns.substr(0, end));
        if (!pattern.empty() && matchesWildcard(name, pattern)) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        patterns.remove_prefix(end + 1);
    }
}

} // namespace arv
