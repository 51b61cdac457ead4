// The front end's `Rotate` setting, which the list generator and the screensaver read from
// the front end's arvello.ini so their windows turn with the cabinet's monitor.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/ui/screen_rotation.h"

namespace arv {

// `Rotate` of [Arvello] in the settings file at `settingsPath`; no file, no key or a number
// other than 90, 180 or 270 leave the screen upright.
ui::ScreenRotation readScreenRotation(FileSystem& fs, const std::string& settingsPath);

} // namespace arv
