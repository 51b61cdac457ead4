// The front end's `Rotate` setting, which the list generator and the screensaver read from
// the front end's arvello.ini so their windows turn with the cabinet's monitor.
#include "shared/screen_rotation_setting.h"

#include "shared/profile_file.h"
#include "shared/profile_values.h"

namespace arv {

ui::ScreenRotation readScreenRotation(FileSystem& fs, const std::string& settingsPath) {
    if (!fs.fileExists(settingsPath)) {
        return ui::ScreenRotation::Upright;
    }
    return ui::rotationFromDegrees(
        parseWholeNumber(readProfileString(fs, settingsPath, "Arvello", "Rotate", "0")));
}

} // namespace arv
