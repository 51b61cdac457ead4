// The "|" list-file line: how masterlist.lst, custom.lst and the list caches are read and
// written.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shared/game_record.h"

namespace arv {

// Removes every LF, CR, TAB and double quote, the characters no list field may hold.
std::string cleanRecordLine(std::string_view line);
// Whether cleanRecordLine removes the character.
bool isStrippedCharacter(char c);

// Splits a cleaned line at "|": piece k is field k, fields beyond the last piece are empty,
// and pieces beyond the 14th are dropped. The views point into `clean`.
std::array<std::string_view, GameRecord::kFieldCount> splitRecordFields(std::string_view clean);

// Cleans the line and splits it as splitRecordFields does.
GameRecord parseRecordLine(std::string_view line);

// The 14 fields joined by "|", ended by CR LF.
std::string formatRecordLine(const GameRecord& record);

} // namespace arv
