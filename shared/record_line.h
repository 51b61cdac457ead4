// The "|" list-file line: how masterlist.lst, custom.lst and the list caches are read and
// written.
#pragma once

#include <string>
#include <string_view>

#include "shared/game_record.h"

namespace arv {

// Removes every LF, CR, TAB and double quote, the characters no list field may hold.
std::string cleanRecordLine(std::string_view line);

// Cleans the line and splits it at "|": piece k fills field k, fields beyond the last piece
// stay empty, and pieces beyond the 14th are dropped.
GameRecord parseRecordLine(std::string_view line);

// The 14 fields joined by "|", ended by CR LF.
std::string formatRecordLine(const GameRecord& record);

} // namespace arv
