// The browser's joystick: stick directions and single buttons become the actions named in
// the key bindings, polled by `timjoy` while the browser is active.
#include "frontend/browser/joystick_poll.h"

#include <string_view>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/browser_input.h"
#include "frontend/browser/joystick_inputs.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/upper_case.h"
#include "frontend/launcher/exit_sequence.h"
#include "frontend/media/sound_keys.h"
#include "frontend/startup/front_end.h"
#include "frontend/startup/settings.h"
#include "shared/profile_file.h"

namespace arv::frontend {

namespace {

struct StickEntry {
    int input;
    const char* settingsKey;
    const char* fallback;
};

constexpr StickEntry kStickEntries[] = {
    {kStickUp, "up", "UP"},
    {kStickDown, "down", "DOWN"},
    {kStickLeft, "left", "LEFTPAGE"},
    {kStickRight, "right", "RIGHTPAGE"},
};

struct KeyAction {
    std::string_view name;
    int KeyBindings::*key;
};

// Actions that press a key for the player, so the stick repeats as a held key does.
constexpr KeyAction kKeyActions[] = {
    {"UP", &KeyBindings::upKey},
    {"DOWN", &KeyBindings::downKey},
    {"LEFTPAGE", &KeyBindings::prevPageKey},
    {"RIGHTPAGE", &KeyBindings::nextPageKey},
};

struct Action {
    std::string_view name;
    void (*act)(FrontEnd& frontEnd);
};

void launch(FrontEnd& frontEnd) {
    callHook(frontEnd.browserHooks.runEmu);
}

void showInfo(FrontEnd& frontEnd) {
    callHook(frontEnd.browserHooks.showInfo);
}

void showMenu(FrontEnd& frontEnd) {
    callHook(frontEnd.browserHooks.showMenu);
}

constexpr Action kActions[] = {
    {"SELECT", launch},
    {"PREVPATH", gPrevPath},
    {"NEXTPATH", gNextPath},
    {"RANDOM", RandomIt},
    {"INFO", showInfo},
    {"MUTE", toggleSound},
    {"SCREENSAVER", startScreensaverNow},
    {"CONFIG", showMenu},
};

bool pressKey(FrontEnd& frontEnd, int input, std::string_view action) {
    for (const KeyAction& entry : kKeyActions) {
        if (action == entry.name) {
            const int key = frontEnd.keys.*entry.key;
            frontEnd.joystickPoll.pressedKeys[static_cast<std::size_t>(input)] = key;
            frontEnd.services.desktop.keyDown(key, 0);
            return true;
        }
    }
    return false;
}

void runAction(FrontEnd& frontEnd, std::string_view action) {
    for (const Action& entry : kActions) {
        if (action == entry.name) {
            entry.act(frontEnd);
            return;
        }
    }
}

// Keys pressed for inputs that are no longer held are let go first, so a key pressed by this
// poll is not stopped by a release after it.
void releaseKeys(FrontEnd& frontEnd, const std::array<bool, kJoystickInputs>& held) {
    auto& pressed = frontEnd.joystickPoll.pressedKeys;
    for (std::size_t input = 0; input < pressed.size(); ++input) {
        if (pressed[input] != 0 && !held[input]) {
            const int key = pressed[input];
            pressed[input] = 0;
            frontEnd.services.desktop.keyUp(key, 0);
        }
    }
}

} // namespace

void GetStickKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings) {
    const std::string path = settingsFilePath(appDir);
    for (const StickEntry& entry : kStickEntries) {
        bindings.joystickActions[static_cast<std::size_t>(entry.input)] =
            readProfileString(fs, path, "Joystick", entry.settingsKey, entry.fallback);
    }
}

void pollJoystick(FrontEnd& frontEnd) {
    const ui::JoystickState state = frontEnd.services.joystick.state();
    const std::array<bool, kJoystickInputs> held = heldJoystickInputs(state);
    releaseKeys(frontEnd, held);
    if (!state.connected) {
        return;
    }
    for (int input : {kStickDown, kStickUp, kStickRight, kStickLeft}) {
        if (held[static_cast<std::size_t>(input)]) {
            shootinput(frontEnd, input);
        }
    }
    if (state.buttons > 0) {
        frontEnd.main.timer("timScr").setEnabled(false);
    }
    for (int button = 0; button < kButtonInputs; ++button) {
        if (held[static_cast<std::size_t>(button)]) {
            shootinput(frontEnd, button);
        }
    }
}

void shootinput(FrontEnd& frontEnd, int input) {
    if (input < 0 || input >= kJoystickInputs) {
        return;
    }
    const std::string action =
        upperCase(frontEnd.keys.joystickActions[static_cast<std::size_t>(input)]);
    if (action == "EXIT") {
        exitWithSound(frontEnd, ExitSource::Joystick);
        return;
    }
    if (!pressKey(frontEnd, input, action)) {
        runAction(frontEnd, action);
    }
    restartIdleCountdown(frontEnd);
}

} // namespace arv::frontend
