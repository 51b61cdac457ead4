// Upper case of 8-bit text, as the desktop's upper-case function gives it for Latin-1.
#pragma once

#include <string>
#include <string_view>

namespace arv::frontend {

std::string upperCase(std::string_view text);

} // namespace arv::frontend
