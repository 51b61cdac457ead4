// The browser's joystick: stick directions and single buttons become the actions named in
// the key bindings, polled by `timjoy` while the browser is active.
#include "frontend/browser/joystick_poll.h"

#include <string_view>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/browser_input.h"
#include "frontend/browser/joystick_inputs.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/repeat_timers.h"
#include "frontend/browser/upper_case.h"
#include "frontend/media/sound_keys.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"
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

} // namespace

JoystickPoll::JoystickPoll(const Collaborators& with)
    : m_browserHooks(with.browserHooks), m_browserInput(with.browserInput), m_desktop(with.desktop),
      m_joystick(with.joystick), m_keys(with.keys), m_main(with.main),
      m_navigation(with.navigation), m_settings(with.settings), m_soundKeys(with.soundKeys) {
    m_main.timjoy().onTick = [this] { pollJoystick(); };
}

void JoystickPoll::launch() {
    callHook(m_browserHooks.runEmu);
}

void JoystickPoll::showInfo() {
    callHook(m_browserHooks.showInfo);
}

void JoystickPoll::showMenu() {
    callHook(m_browserHooks.showMenu);
}

void JoystickPoll::previousDirectory() {
    m_navigation.gPrevPath();
}

void JoystickPoll::nextDirectory() {
    m_navigation.gNextPath();
}

void JoystickPoll::randomGame() {
    m_navigation.RandomIt();
}

void JoystickPoll::toggleSound() {
    m_soundKeys.toggleSound();
}

void JoystickPoll::toggleFavourite() {
    callHook(m_browserHooks.toggleFavourite);
}

void JoystickPoll::startScreensaver() {
    m_browserInput.startScreensaverNow();
}

bool JoystickPoll::pressKey(int input, std::string_view action) {
    for (const KeyAction& entry : kKeyActions) {
        if (action == entry.name) {
            const int key = m_keys.*entry.key;
            pressedKeys[static_cast<std::size_t>(input)] = key;
            m_desktop.keyDown(key, 0);
            return true;
        }
    }
    return false;
}

void JoystickPoll::runAction(std::string_view action) {
    struct Action {
        std::string_view name;
        void (JoystickPoll::*act)();
    };
    static constexpr Action kActions[] = {
        {"SELECT", &JoystickPoll::launch},
        {"PREVPATH", &JoystickPoll::previousDirectory},
        {"NEXTPATH", &JoystickPoll::nextDirectory},
        {"RANDOM", &JoystickPoll::randomGame},
        {"INFO", &JoystickPoll::showInfo},
        {"MUTE", &JoystickPoll::toggleSound},
        {"SCREENSAVER", &JoystickPoll::startScreensaver},
        {"CONFIG", &JoystickPoll::showMenu},
        {"FAVOURITE", &JoystickPoll::toggleFavourite},
    };
    for (const Action& entry : kActions) {
        if (action == entry.name) {
            (this->*entry.act)();
            return;
        }
    }
}

void JoystickPoll::releaseKeys(const std::array<bool, kJoystickInputs>& held) {
    auto& pressed = pressedKeys;
    for (std::size_t input = 0; input < pressed.size(); ++input) {
        if (pressed[input] != 0 && !held[input]) {
            const int key = pressed[input];
            pressed[input] = 0;
            m_desktop.keyUp(key, 0);
        }
    }
}

void GetStickKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings) {
    const std::string path = settingsFilePath(appDir);
    for (const StickEntry& entry : kStickEntries) {
        bindings.joystickActions[static_cast<std::size_t>(entry.input)] =
            readProfileString(fs, path, "Joystick", entry.settingsKey, entry.fallback);
    }
}

void JoystickPoll::pollJoystick() {
    const ui::JoystickState state = m_joystick.state();
    const std::array<bool, kJoystickInputs> held = heldJoystickInputs(state);
    releaseKeys(held);
    countHeldPolls(held);
    if (!state.connected) {
        return;
    }
    for (int input : {kStickDown, kStickUp, kStickRight, kStickLeft}) {
        if (held[static_cast<std::size_t>(input)] && actsNow(input)) {
            shootinput(input);
        }
    }
    if (state.buttons > 0) {
        m_main.timScr().setEnabled(false);
    }
    for (int button = 0; button < kButtonInputs; ++button) {
        if (held[static_cast<std::size_t>(button)] && actsNow(button)) {
            shootinput(button);
        }
    }
}

void JoystickPoll::countHeldPolls(const std::array<bool, kJoystickInputs>& held) {
    for (std::size_t input = 0; input < held.size(); ++input) {
        m_heldPolls[input] = held[input] ? m_heldPolls[input] + 1 : 0;
    }
}

bool JoystickPoll::actsNow(int input) const {
    const int polls = m_heldPolls[static_cast<std::size_t>(input)];
    const ui::Milliseconds heldFor = (polls - 1) * m_main.timjoy().interval();
    return !m_settings.stepOnPress || polls == 1 || heldFor >= kStepOnPressHoldDelay;
}

void JoystickPoll::shootinput(int input) {
    if (input < 0 || input >= kJoystickInputs) {
        return;
    }
    const std::string action = upperCase(m_keys.joystickActions[static_cast<std::size_t>(input)]);
    if (action == "EXIT") {
        callHook(m_browserHooks.exitWithSound, ExitSource::Joystick);
        return;
    }
    if (!pressKey(input, action)) {
        runAction(action);
    }
    m_browserInput.restartIdleCountdown();
}

} // namespace arv::frontend
