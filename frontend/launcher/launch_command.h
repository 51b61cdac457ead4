// The emulator command line of one launch, built from the game's row, its emulator's
// configuration and the settings that adjust it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shared/game_record.h"

namespace arv::frontend {

struct EmulatorConfig;

// 2 to the power of the first joystick button (0..11) bound to "Exit"; without one the
// mask keeps `previousMask`.
int checkExitbut(const std::array<std::string, 16>& joystickActions, int previousMask);

struct LaunchAdjustments {
    bool aspectFix = false;
    bool fourWayFix = false;
    int exitKey = 0;
    int exitButtonMask = 0;
};

// One launch as the emulator receives it and as the launch log shows it.
struct LaunchCommand {
    // The program file and the game argument are one argument each, whatever they hold; a
    // "Custom" row has no game argument. The options and exit-key options follow, split into
    // words as a desktop command line is.
    std::vector<std::string> arguments;
    // The program file, a blank, the game argument, then the options and the exit-key options,
    // each with its own leading blank. A word with a blank or a shell character is in POSIX
    // single quotes, so the line pasted into a terminal starts the same launch.
    std::string logLine;
};

// `romFolder` is the row's ROM folder, nullopt when its index names none.
LaunchCommand buildLaunchCommand(const GameRecord& row, const EmulatorConfig& config,
                                 const std::string& extension,
                                 const std::optional<std::string>& romFolder,
                                 const LaunchAdjustments& adjustments);

} // namespace arv::frontend
