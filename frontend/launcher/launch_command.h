// The emulator command line of one launch, built from the game's row, its emulator's
// configuration and the settings that adjust it.
#pragma once

#include <array>
#include <optional>
#include <string>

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

// `romFolder` is the row's ROM folder, nullopt when its index names none. The result is the
// program file, a blank, the game argument, then the options and the exit-key options, each
// with its own leading blank.
std::string buildCommandLine(const GameRecord& row, const EmulatorConfig& config,
                             const std::string& extension,
                             const std::optional<std::string>& romFolder,
                             const LaunchAdjustments& adjustments);

} // namespace arv::frontend
