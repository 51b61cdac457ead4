// The browser's joystick: stick directions and single buttons become the actions named in
// the key bindings, polled by `timjoy` while the browser is active.
#include "frontend/browser/joystick_poll.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/browser_input.h"
#include "frontend/browser/joystick_inputs.h"
#include "frontend/browser/repeat_timers.h"
#include "frontend/browser/upper_case.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"
#include "shared/profile_file.h"

namespace arv::frontend {

namespace {

// `settingsKey` is the entry read in [Joystick]; `fallback` is the action name used when the entry
// is absent.
struct StickEntry {
    int input;
    const char* settingsKey;
    const char* fallback;
};

// By default the stick's left and right turn pages, while up and down move one row.
constexpr StickEntry kStickEntries[] = {
    {kStickUp, "up", "UP"},
    {kStickDown, "down", "DOWN"},
    {kStickLeft, "left", "LEFTPAGE"},
    {kStickRight, "right", "RIGHTPAGE"},
};

struct NamedCommand {
    std::string_view name;
    BrowserCommand command;
};

// The action names a joystick input can be bound to in [Joystick].
constexpr NamedCommand kNamedCommands[] = {
    {"UP", BrowserCommand::RowUp},
    {"DOWN", BrowserCommand::RowDown},
    {"LEFTPAGE", BrowserCommand::PageBack},
    {"RIGHTPAGE", BrowserCommand::PageOn},
    {"SELECT", BrowserCommand::Select},
    {"PREVPATH", BrowserCommand::DirectoryBack},
    {"NEXTPATH", BrowserCommand::DirectoryOn},
    {"RANDOM", BrowserCommand::Random},
    {"INFO", BrowserCommand::Info},
    {"MUTE", BrowserCommand::Mute},
    {"SCREENSAVER", BrowserCommand::Screensaver},
    {"CONFIG", BrowserCommand::Menu},
    {"FAVOURITE", BrowserCommand::Favourite},
    {"EXIT", BrowserCommand::Exit},
};

// Commands the joystick gives by pressing their key for the player, so the stick repeats as a
// held key does.
constexpr BrowserCommand kKeyCommands[] = {
    BrowserCommand::RowUp,
    BrowserCommand::RowDown,
    BrowserCommand::PageBack,
    BrowserCommand::PageOn,
};

} // namespace

JoystickPoll::JoystickPoll(const Collaborators& with)
    : m_browserHooks(with.browserHooks), m_browserInput(with.browserInput), m_desktop(with.desktop),
      m_joystick(with.joystick), m_keys(with.keys), m_main(with.main), m_settings(with.settings) {
    // Every `timjoy` tick polls once; the tick rate also sets how long a held input has lasted.
    m_main.timjoy().onTick = [this] { pollJoystick(); };
}

// Matching is exact and case-sensitive, so callers upper-case the bound name first; an unknown
// name gives `None`.
BrowserCommand joystickCommand(std::string_view action) {
    for (const NamedCommand& entry : kNamedCommands) {
        if (action == entry.name) {
            return entry.command;
        }
    }
    return BrowserCommand::None;
}

// Only the four movement commands become a synthetic key-down of their bound key, with no
// modifier. The key is stored for the input, so `releaseKeys` can send the matching key-up later.
// False tells the caller to run the command directly.
bool JoystickPoll::pressKey(int input, BrowserCommand command) {
    if (std::find(std::begin(kKeyCommands), std::end(kKeyCommands), command) ==
        std::end(kKeyCommands)) {
        return false;
    }
    const int key = boundKey(m_keys, command);
    pressedKeys[static_cast<std::size_t>(input)] = key;
    m_desktop.keyDown(key, 0);
    return true;
}

void JoystickPoll::releaseKeys(const std::array<bool, kJoystickInputs>& held) {
    auto& pressed = pressedKeys;
    for (std::size_t input = 0; input < pressed.size(); ++input) {
        // An input whose key is still down but which is no longer held gets its key-up, and its
        // slot is cleared first so that key-up is sent only once.
        if (pressed[input] != 0 && !held[input]) {
            const int key = pressed[input];
            pressed[input] = 0;
            m_desktop.keyUp(key, 0);
        }
    }
}

// Only the four stick inputs are read here; the button bindings in `joystickActions` are left as
// they are.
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
    // Keys are released before the connected check, so a joystick that disconnects still lifts its
    // keys, since nothing counts as held then.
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
    // Any button bits stop the idle timer, even a combination of buttons that gives no input.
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
        // Counts the consecutive polls for which each input has been held, and goes back to 0 when
        // it is let go.
        m_heldPolls[input] = held[input] ? m_heldPolls[input] + 1 : 0;
    }
}

bool JoystickPoll::actsNow(int input) const {
    const int polls = m_heldPolls[static_cast<std::size_t>(input)];
    // With a 50 ms interval, the 5th held poll gives (5 - 1) × 50 = 200 ms held.
    const ui::Milliseconds heldFor = (polls - 1) * m_main.timjoy().interval();
    // Without step-on-press, a held input acts on every poll; with it, the input acts on the first
    // poll and then only once the hold delay has passed.
    return !m_settings.stepOnPress || polls == 1 || heldFor >= kStepOnPressHoldDelay;
}

void JoystickPoll::shootinput(int input) {
    if (input < 0 || input >= kJoystickInputs) {
        return;
    }
    const BrowserCommand command =
        joystickCommand(upperCase(m_keys.joystickActions[static_cast<std::size_t>(input)]));
    if (command == BrowserCommand::Exit) {
        // The exit goes through its hook with the joystick as its source and returns before the
        // idle countdown is restarted.
        callHook(m_browserHooks.exitWithSound, ExitSource::Joystick);
        return;
    }
    if (!pressKey(input, command)) {
        m_browserInput.run(command);
    }
    // Every other action, including one bound to no command, starts the idle countdown over.
    m_browserInput.restartIdleCountdown();
}

} // namespace arv::frontend
