// Comparisons without regard to case, for the 8-bit names and texts the programs handle.
#include "common/text_compare.h"

#include <algorithm>

namespace arv {

char asciiLower(char c) {
    // Only A-Z are folded. Bytes above 127 are unchanged, so accented letters in 8-bit text still
    // differ by case.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string toLowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), asciiLower);
    return lower;
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first, because the three-iterator std::equal would otherwise read
    // past the end of a shorter `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return asciiLower(x) == asciiLower(y);
           });
}

bool lessIgnoreCase(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Bytes are compared as unsigned char, so a byte such as 0xE9 sorts after 'z' even where
        // char is signed.
        return static_cast<unsigned char>(asciiLower(x)) <
               static_cast<unsigned char>(asciiLower(y));
    });
}

bool startsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The length guard keeps text.size() - suffix.size() from wrapping around when the suffix is
    // longer.
    return text.size() >= suffix.size() &&
           equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        // Empty or all-space text gives an empty view.
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    // The result is a view into the caller's text, so that text must outlive it.
    return text.substr(first, last - first + 1);
}

std::string_view trimBlanks(std::string_view text) {
    // Tabs are trimmed as well, unlike trimSpaces.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace arv
