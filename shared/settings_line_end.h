// Where a line of a settings file ends. Hand-edited files reach us with LF, CR LF, a lone CR
// (old desktop editors) or CR CR LF (a CR LF file converted once more), and each is one end.
#pragma once

#include <cstddef>
#include <string_view>

namespace arv {

// The length of the line end that `text` starts with: one LF, or a run of CRs with an
// optional LF after it; 0 when `text` does not start with a line end.
std::size_t settingsLineEndLength(std::string_view text);

// The position of the first CR or LF in `text`, or npos.
std::size_t findSettingsLineEnd(std::string_view text);

} // namespace arv
