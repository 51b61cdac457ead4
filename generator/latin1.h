// The programs keep 8-bit Latin-1 text; XML listings arrive as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace arv::generator {

// Each UTF-8 character up to U+00FF becomes its Latin-1 byte; any other character, and any
// byte that is not valid UTF-8, becomes "?".
std::string utf8ToLatin1(std::string_view text);

} // namespace arv::generator
