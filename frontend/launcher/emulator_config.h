// What the front end knows about one emulator: the six-line cfgs file read by position, or
// the program path of a "Custom" row.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace arv::frontend {

inline constexpr std::string_view kCustomEmulator = "Custom";

struct EmulatorConfig {
    std::string workingFolder;
    std::string programFile;
    bool fullRomPath = false;
    bool exitKeyOptions = false;
    std::string options;
};

// A flag is on when the whole-number part of its value is 1; a value that is not a number
// (an empty one too) counts as on.
bool flagIsOn(std::string_view value);

// Reads AppDir\cfgs\<emulator>.cfg line by line. Past the end of a short file the last line
// read stands in for each missing one; a line without its separator leaves its value as it
// was. `extension` is the one shared current extension: only a line 1 with its "=" changes
// it. A missing file leaves everything empty and both flags off.
EmulatorConfig readEmulatorConfig(FileSystem& fs, const std::string& appDir,
                                  std::string_view emulator, std::string& extension);

// A "Custom" row's ROM name is a program path: the last part is the program, the parts
// before it its working folder. No extension, flags off, options "0".
EmulatorConfig customProgram(std::string_view programPath, std::string& extension);

} // namespace arv::frontend
