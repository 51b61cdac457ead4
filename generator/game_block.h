// The ClrMamePro game block: its kept lines and the keyword values taken out of them.
#pragma once

#include <string>
#include <string_view>

#include "generator/listed_game.h"

namespace arv::generator {

// A listing line as the parser looks at it: trimmed of spaces, without LF, CR, TAB and
// double quotes, trimmed again.
std::string cleanListingLine(std::string_view line);

// Whether the block keeps a cleaned line: not empty and not a history, rom, dipswitch or
// chip line.
bool keepsBlockLine(std::string_view cleanLine);

// The value of the first occurrence of `keyword` anywhere in `gameBlock`: from there to the
// end of its line, without the keyword's first (length - 1) characters, trimmed; "" when the
// keyword does not occur.
std::string GetSlot(std::string_view gameBlock, std::string_view keyword);

// The game's values from its block; the driver source is left to the caller.
ListedGame gameFromBlock(std::string_view gameBlock);

} // namespace arv::generator
