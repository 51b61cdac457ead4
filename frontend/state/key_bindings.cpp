// The key bindings and the joystick button actions, read from arvello.ini.
#include "frontend/state/key_bindings.h"

#include "frontend/state/settings.h"
#include "shared/profile_file.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

struct KeyEntry {
    int KeyBindings::*binding;
    const char* settingsKey;
    const char* fallback;
};

constexpr KeyEntry kKeyTable[] = {
    {&KeyBindings::upKey, "uIup", "38"},
    {&KeyBindings::downKey, "uIdown", "40"},
    {&KeyBindings::nextPageKey, "uINext50", "39"},
    {&KeyBindings::prevPageKey, "uIprev50", "37"},
    {&KeyBindings::configKey, "uiConfig", "9"},
    {&KeyBindings::nextPathKey, "uiNextPath", "88"},
    {&KeyBindings::prevPathKey, "uiPreviousPath", "90"},
    {&KeyBindings::selectKey, "uiSelect", "17"},
    {&KeyBindings::exitKey, "uiExit", "27"},
    {&KeyBindings::searchKey, "uisearch", "18"},
    {&KeyBindings::infoKey, "uiInfo", "32"},
    {&KeyBindings::shiftKey, "uiShift", "67"},
    {&KeyBindings::favouriteKey, "uiFavourite", "70"},
};

constexpr int kJoystickButtons = 12;

} // namespace

void getKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings) {
    const std::string path = settingsFilePath(appDir);
    for (const KeyEntry& entry : kKeyTable) {
        const std::string value =
            readProfileString(fs, path, "Keys", entry.settingsKey, entry.fallback);
        bindings.*entry.binding = parseIntOrZero(value);
    }
}

void GetJoyKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings) {
    const std::string path = settingsFilePath(appDir);
    for (int button = 0; button < kJoystickButtons; ++button) {
        bindings.joystickActions[static_cast<std::size_t>(button)] =
            readProfileString(fs, path, "Joystick", "b" + std::to_string(button), "9999");
    }
}

} // namespace arv::frontend
