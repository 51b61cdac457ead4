// Which skin folder the browser is drawn from when the stored skin cannot be found.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace arv::frontend {

// The folder name of a skin written "\Name\": the text between its outer separators.
std::string_view skinNameOf(std::string_view skin);

// Whether `skin`, a folder name written "\Name\", is a folder of `themesDir` with a skin.ini.
// A name that leads out of `themesDir` never is.
bool skinIsUsable(FileSystem& fs, std::string_view themesDir, std::string_view skin);

// The skin to draw from instead of a missing one: "\Arvello\" when it has a skin.ini, otherwise
// the first folder of `themesDir` by name, without regard to case, that has one; nullopt when
// no folder has one.
std::optional<std::string> standInSkin(FileSystem& fs, std::string_view themesDir);

} // namespace arv::frontend
