// Where a line of a settings file ends: LF, CR LF, a lone CR or a run of CRs before an LF.
#include "shared/settings_line_end.h"

namespace arv {

std::size_t settingsLineEndLength(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && text[length] == '\r') {
        ++length;
    }
    if (length < text.size() && text[length] == '\n') {
        ++length;
    }
    return length;
}

std::size_t findSettingsLineEnd(std::string_view text) {
    return text.find_first_of("\r\n");
}

} // namespace arv
