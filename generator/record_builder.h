// Turns a listed game into its master-list record: category lookup, defaults and "na".
#pragma once

#include <string_view>

#include "generator/category_files.h"
#include "generator/listed_game.h"
#include "shared/game_record.h"

namespace arv::generator {

inline constexpr std::string_view kNoCategory = "???? / ????";
inline constexpr std::string_view kNoVersion = "????";
inline constexpr std::string_view kNoYear = "????";

// Reads the game's category and version from `categories`, or, when that file did not exist
// as the listing began, writes placeholder entries for the set into it and leaves both empty.
// Every value loses its double quotes, TABs, CRs and LFs.
GameRecord buildGameRecord(ListedGame game, std::string_view emulator, CategoryFile categories);

} // namespace arv::generator
