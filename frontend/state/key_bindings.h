// The key bindings and the joystick button actions, read from arvello.ini.
#pragma once

#include <array>
#include <string>

#include "frontend/state/browser_command.h"
#include "platform/file_system.h"

namespace arv::frontend {

struct KeyBindings {
    int upKey = 38;
    int downKey = 40;
    int nextPageKey = 39;
    int prevPageKey = 37;
    int configKey = 9;
    int nextPathKey = 88;
    int prevPathKey = 90;
    int selectKey = 17;
    int exitKey = 27;
    int searchKey = 18;
    int infoKey = 32;
    int shiftKey = 67;
    // Marks and unmarks a favourite; only while the history directories are on.
    int favouriteKey = 70;
    // Buttons 1..12 are entries 0..11; the stick directions up, down, left, right 12..15.
    std::array<std::string, 16> joystickActions;
};

// The key bound to a command; 0 (no key) for a command without a key of its own.
int boundKey(const KeyBindings& bindings, BrowserCommand command);

// Reads the key codes from [Keys]; a value without a leading number gives 0, which matches
// no key.
void getKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings);

// Reads the action names of buttons 1..12 from [Joystick] keys b0..b11 (default "9999", an
// action nobody has).
void GetJoyKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings);

} // namespace arv::frontend
