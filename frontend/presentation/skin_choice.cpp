// Which skin folder the browser is drawn from when the stored skin cannot be found.
#include "frontend/presentation/skin_choice.h"

#include "common/paths.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr const char* kLayoutFile = "skin.ini";

} // namespace

std::string_view skinNameOf(std::string_view skin) {
    while (!skin.empty() && isPathSeparator(skin.front())) {
        skin.remove_prefix(1);
    }
    while (!skin.empty() && isPathSeparator(skin.back())) {
        skin.remove_suffix(1);
    }
    return skin;
}

bool skinIsUsable(FileSystem& fs, std::string_view themesDir, std::string_view skin) {
    return !skin.empty() && staysInFolder(skinNameOf(skin)) &&
           fs.fileExists(std::string(themesDir) + std::string(skin) + kLayoutFile);
}

std::optional<std::string> standInSkin(FileSystem& fs, std::string_view themesDir) {
    if (skinIsUsable(fs, themesDir, kDefaultSkin)) {
        return std::string(kDefaultSkin);
    }
    // The listing comes sorted by name without regard to case.
    for (const std::string& folder : fs.listDirectories(themesDir)) {
        const std::string skin = skinFolderName(folder);
        if (skinIsUsable(fs, themesDir, skin)) {
            return skin;
        }
    }
    return std::nullopt;
}

} // namespace arv::frontend
