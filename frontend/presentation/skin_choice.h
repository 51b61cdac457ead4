// Which skin folder the browser is drawn from when the stored skin cannot be found or does not
// fit the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/presentation/design_canvas.h"
#include "platform/file_system.h"

namespace arv::frontend {

// The folder name of a skin written "\Name\": the text between its outer separators.
std::string_view skinNameOf(std::string_view skin);

// Whether `skin`, a folder name written "\Name\", is a folder of `themesDir` with a skin.ini.
// A name that leads out of `themesDir` never is.
bool skinIsUsable(FileSystem& fs, std::string_view themesDir, std::string_view skin);

// Whether every element the skin.ini of `skin` shows lies on `canvas`: a skin made for an
// upright screen runs off a turned one, and the other way round. An unreadable file fits.
bool skinFits(FileSystem& fs, std::string_view themesDir, std::string_view skin,
              DesignCanvas canvas);

// The skin to draw from instead of a missing one: "\Arvello\" when it has a skin.ini, otherwise
// the first folder of `themesDir` by name, without regard to case, that has one; nullopt when
// no folder has one. With `acceptable`, only skins it accepts are taken.
std::optional<std::string>
standInSkin(FileSystem& fs, std::string_view themesDir,
            const std::function<bool(const std::string& skin)>& acceptable = {});

} // namespace arv::frontend
