// The screensaver's own settings file, arvss.ini in its AppDir: two lines, the folder that
// holds the front end's dirs.ini and the picture interval in milliseconds.
#include "screensaver/saver_settings.h"

#include <algorithm>
#include <vector>

#include "common/paths.h"
#include "shared/profile_values.h"
#include "shared/text_lines.h"

namespace arv::screensaver {

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<SaverSettings> readSaverSettings(FileSystem& fs, const std::string& appDir) {
    const std::optional<std::string> text = fs.readFile(joinPath(appDir, "arvss.ini"));
    if (!text) {
        return std::nullopt;
    }
    const std::vector<std::string_view> lines = splitTextLines(*text);
    SaverSettings settings;
    if (!lines.empty()) {
        settings.folderLine = lines[0];
    }
    if (lines.size() > 1) {
        settings.intervalLine = lines[1];
    }
    return settings;
}

// A folder written without its final separator still names the folder, not a file prefix.
std::string dirsIniPath(const SaverSettings& settings, const std::string& appDir) {
    const std::string_view folder = trimBlanks(settings.folderLine);
    if (folder.empty()) {
        return joinPath(appDir, "dirs.ini");
    }
    return joinPath(resolvedAgainst(appDir, folder), "dirs.ini");
}

ui::Milliseconds rotationInterval(std::string_view intervalLine) {
    const long long interval = parseWholeNumber(trimBlanks(intervalLine));
    return std::clamp<long long>(interval, 0, kLongestInterval);
}

bool writeSaverSettings(FileSystem& fs, const std::string& appDir, std::string_view path,
                        std::string_view interval, std::string* error) {
    const std::string text =
        std::string(trimBlanks(path)) + "\r\n" + std::string(trimBlanks(interval)) + "\r\n";
    return fs.writeFileAtomic(joinPath(appDir, "ArvSS.ini"), text, error);
}

} // namespace arv::screensaver
