// Line splitting shared by every reader of 8-bit text files written on either kind of system.
#include "shared/text_lines.h"

namespace arv {

namespace {

// Removes the CR of a CR LF pair; only called for lines that were ended by an LF.
std::string_view withoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

bool readTextLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    // At the end of the stream getline found no LF, so a CR there is not part of a line end.
    if (!in.eof() && !line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::vector<std::string_view> splitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(withoutCarriageReturn(text.substr(0, end)));
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace arv
