// The screensaver's own settings file, arvss.ini in its AppDir: two lines, the folder that
// holds the front end's dirs.ini and the picture interval in milliseconds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/ui/clock.h"

namespace arv::screensaver {

// The longest interval the rotation timer takes.
inline constexpr ui::Milliseconds kLongestInterval = 65535;

// The two lines as the file holds them, without line ends.
struct SaverSettings {
    std::string folderLine;                  // empty when the file is empty
    std::optional<std::string> intervalLine; // none when the file has one line or none
};

// Nullopt when the file cannot be read.
std::optional<SaverSettings> readSaverSettings(FileSystem& fs, const std::string& appDir);

// The dirs.ini the folder line names: AppDir's when the line is blank; a relative folder is
// taken from AppDir.
std::string dirsIniPath(const SaverSettings& settings, const std::string& appDir);

// The interval line's number rounded to whole milliseconds, halves to even; text that is no
// number and negative numbers give 0 (the timer never ticks), numbers above the longest
// interval give the longest.
ui::Milliseconds rotationInterval(std::string_view intervalLine);

// Writes ArvSS.ini anew: the path and the interval, blanks around them removed, each line
// ended by CR LF.
bool writeSaverSettings(FileSystem& fs, const std::string& appDir, std::string_view path,
                        std::string_view interval, std::string* error = nullptr);

// Blanks around the text removed, as the settings lines are read.
std::string_view trimBlanks(std::string_view text);

} // namespace arv::screensaver
