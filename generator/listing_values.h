// What a list file may give: an emulator name becomes a file name here and in the front end,
// a set name the first field of a master-list line and the emulator's game argument.
#pragma once

#include <string>
#include <string_view>

#include "shared/game_record.h"

namespace arv::generator {

// Why a list file may not name this emulator, or empty when it may. The name becomes the
// category file's name and the front end's cfg file's name, so it may not leave its folder,
// nor hold the "|" that would become a separator in the list; and the front end starts a
// "Custom" row as a program, so such rows come from the user's custom.lst alone.
std::string emulatorRefusal(std::string_view emulator);

// Whether a game of this set name may be written: a "|" or "^" would shift the line's fields
// and a leading "-" would reach the emulator as an option. The characters no list field
// keeps are not counted.
bool isWritableSetName(std::string_view romName);

// Every "|" in the record's values becomes "/", so no value can shift the fields after it.
void replaceFieldSeparators(GameRecord& record);

} // namespace arv::generator
