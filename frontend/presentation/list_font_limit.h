// How large the list font may be: a row taller than the screen shows no whole title, and
// drawing its letters costs memory and time that grow with the square of the size.
#pragma once

#include <string>

#include "platform/ui/desktop.h"

namespace arv::frontend {

// The text whose height is the list's row height: the tallest capitals and deepest descenders.
inline constexpr const char* kRowHeightSample = "OStestjjgg";

// The largest whole size of the font `fontName` whose row is no taller than the screen; at
// least 1, and no limit while there is no screen.
long long largestListFontSize(const ui::Desktop& desktop, const std::string& fontName);

} // namespace arv::frontend
