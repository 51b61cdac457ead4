// Comparisons without regard to case, for the 8-bit names and texts the programs handle.
#pragma once

#include <string>
#include <string_view>

namespace arv {

char asciiLower(char c);
std::string toLowerAscii(std::string_view text);
bool equalsIgnoreCase(std::string_view a, std::string_view b);
// Orders a before b without regard to case; ties keep their relative order in a stable sort.
bool lessIgnoreCase(std::string_view a, std::string_view b);
bool startsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool endsWithIgnoreCase(std::string_view text, std::string_view suffix);
std::string_view trimSpaces(std::string_view text);
// Spaces and tabs removed from both ends.
std::string_view trimBlanks(std::string_view text);

} // namespace arv
