// The key bindings and the joystick button actions, read from arvello.ini.
#include "frontend/state/key_bindings.h"

#include "frontend/state/settings.h"
#include "shared/profile_file.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// One row of the table: the command, a pointer to the KeyBindings field that holds its key, the
// [Keys] name it is read from, and the text used when the file lacks that name. boundKey and
// getKeys both walk this one table, so a row added here is both read and looked up.
struct KeyEntry {
    BrowserCommand command;
    int KeyBindings::*binding;
    const char* settingsKey;
    const char* fallback;
};

// Each fallback text matches the default of the field it fills (for example "38" for upKey), so a
// missing name leaves the struct's default value. Commands with no row here, such as None, Random
// or Mute, have no key of their own.
constexpr KeyEntry kKeyTable[] = {
    {BrowserCommand::RowUp, &KeyBindings::upKey, "uIup", "38"},
    {BrowserCommand::RowDown, &KeyBindings::downKey, "uIdown", "40"},
    {BrowserCommand::PageOn, &KeyBindings::nextPageKey, "uINext50", "39"},
    {BrowserCommand::PageBack, &KeyBindings::prevPageKey, "uIprev50", "37"},
    {BrowserCommand::Menu, &KeyBindings::configKey, "uiConfig", "9"},
    {BrowserCommand::DirectoryOn, &KeyBindings::nextPathKey, "uiNextPath", "88"},
    {BrowserCommand::DirectoryBack, &KeyBindings::prevPathKey, "uiPreviousPath", "90"},
    {BrowserCommand::Select, &KeyBindings::selectKey, "uiSelect", "17"},
    {BrowserCommand::Exit, &KeyBindings::exitKey, "uiExit", "27"},
    {BrowserCommand::Search, &KeyBindings::searchKey, "uisearch", "18"},
    {BrowserCommand::Info, &KeyBindings::infoKey, "uiInfo", "32"},
    {BrowserCommand::Shift, &KeyBindings::shiftKey, "uiShift", "67"},
    {BrowserCommand::Favourite, &KeyBindings::favouriteKey, "uiFavourite", "70"},
};

// Only b0..b11 are read, so entries 12..15 of joystickActions are left as they were.
constexpr int kJoystickButtons = 12;

} // namespace

// A linear search where the first row for the command wins; a command with no row gives 0.
int boundKey(const KeyBindings& bindings, BrowserCommand command) {
    for (const KeyEntry& entry : kKeyTable) {
        if (entry.command == command) {
            return bindings.*entry.binding;
        }
    }
    return 0;
}

void getKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings) {
    const std::string path = settingsFilePath(appDir);
    for (const KeyEntry& entry : kKeyTable) {
        const std::string value =
            readProfileString(fs, path, "Keys", entry.settingsKey, entry.fallback);
        bindings.*entry.binding = parseIntOrZero(value);
    }
}

// Each button's text is stored as read, with no check that it names a known action.
void GetJoyKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings) {
    const std::string path = settingsFilePath(appDir);
    for (int button = 0; button < kJoystickButtons; ++button) {
        bindings.joystickActions[static_cast<std::size_t>(button)] =
            readProfileString(fs, path, "Joystick", "b" + std::to_string(button), "9999");
    }
}

} // namespace arv::frontend
