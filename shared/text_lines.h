// Reads 8-bit text line by line, accepting CR LF or LF line ends.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace arv {

// Next line without its line end; false at the end of the stream. A CR before the LF is
// removed, a lone CR elsewhere is kept.
bool readTextLine(std::istream& in, std::string& line);

// Splits a whole text into lines the same way; a final line without line end counts.
std::vector<std::string_view> splitTextLines(std::string_view text);

} // namespace arv
