// Which skin folder the browser is drawn from when the stored skin cannot be found or does not
// fit the screen.
#include "frontend/presentation/skin_choice.h"

#include <algorithm>
#include <vector>

#include "common/paths.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/presentation/skin_values.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr const char* kLayoutFile = "skin.ini";

struct ShownRect {
    LayoutRect rect;
    bool shown = true;
};

// Reads one rectangle of skin.ini, top, left, width, height (the logo has its height before its
// width), and the flag after it that shows or hides it.
ShownRect readShownRect(SkinValueReader& reader, bool heightFirst = false) {
    ShownRect element;
    LayoutRect& rect = element.rect;
    reader.readNumber(rect.top);
    reader.readNumber(rect.left);
    reader.readNumber(heightFirst ? rect.height : rect.width);
    reader.readNumber(heightFirst ? rect.width : rect.height);
    reader.readFlag(element.shown);
    return element;
}

// What skin.ini places, in the order of its values: four artwork boxes, the list area, the
// path label, the navigation arrows (a point), the logo, the title box and the 3D cabinet.
std::vector<ShownRect> skinElements(SkinValueReader& reader) {
    std::vector<ShownRect> elements;
    for (int box = 0; box < 4; ++box) {
        elements.push_back(readShownRect(reader));
    }
    ShownRect list;
    for (double* value : {&list.rect.top, &list.rect.left, &list.rect.width, &list.rect.height}) {
        reader.readNumber(*value);
    }
    elements.push_back(list);
    double ignored = 0;
    std::string style;
    reader.readNumber(ignored);
    reader.readText(style);
    reader.readNumber(ignored);
    reader.readNumber(ignored);
    elements.push_back(readShownRect(reader));
    ShownRect arrows;
    reader.readNumber(arrows.rect.top);
    reader.readNumber(arrows.rect.left);
    reader.readFlag(arrows.shown);
    elements.push_back(arrows);
    for (int spacingAndAlignments = 0; spacingAndAlignments < 3; ++spacingAndAlignments) {
        reader.readNumber(ignored);
    }
    elements.push_back(readShownRect(reader, true));
    elements.push_back(readShownRect(reader));
    elements.push_back(readShownRect(reader));
    return elements;
}

bool liesOn(const LayoutRect& rect, DesignCanvas canvas) {
    return rect.left >= 0 && rect.top >= 0 && rect.left + rect.width <= canvas.width &&
           rect.top + rect.height <= canvas.height;
}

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

bool skinFits(FileSystem& fs, std::string_view themesDir, std::string_view skin,
              DesignCanvas canvas) {
    SkinValueReader reader(fs.readFile(std::string(themesDir) + std::string(skin) + kLayoutFile));
    const std::vector<ShownRect> elements = skinElements(reader);
    return std::all_of(elements.begin(), elements.end(), [&](const ShownRect& element) {
        return !element.shown || liesOn(element.rect, canvas);
    });
}

std::optional<std::string>
standInSkin(FileSystem& fs, std::string_view themesDir,
            const std::function<bool(const std::string& skin)>& acceptable) {
    const auto takes = [&](const std::string& skin) {
        return skinIsUsable(fs, themesDir, skin) && (!acceptable || acceptable(skin));
    };
    if (takes(kDefaultSkin)) {
        return std::string(kDefaultSkin);
    }
    // The listing comes sorted by name without regard to case.
    for (const std::string& folder : fs.listDirectories(themesDir)) {
        const std::string skin = skinFolderName(folder);
        if (takes(skin)) {
            return skin;
        }
    }
    return std::nullopt;
}

} // namespace arv::frontend
