// File-name patterns such as "*.dat" or "*.png;*.jpg;*.bmp;*.pcx".
#pragma once

#include <string_view>

namespace arv {

// True when `name` matches one of the ";"-separated patterns, without regard to case.
// "*" matches any run of characters, "?" any one character.
bool matchesWildcardList(std::string_view name, std::string_view patterns);

} // namespace arv
