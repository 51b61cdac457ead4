// The browser's joystick: stick directions and single buttons become the actions named in
// the key bindings, polled by `timjoy` while the browser is active.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frontend/browser/joystick_inputs.h"
#include "frontend/state/browser_command.h"
#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "platform/ui/joystick.h"

namespace arv::frontend {

class BrowserInput;
class MainForm;
struct BrowserHooks;
struct KeyBindings;
struct Settings;

// Reads the actions of the four stick directions from [Joystick] keys "up", "down", "left"
// and "right"; without them the stick moves as the row and page keys do.
void GetStickKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings);

// The command an action name of [Joystick] gives, in capitals; None for a name nobody has.
BrowserCommand joystickCommand(std::string_view action);

class JoystickPoll final {
public:
    struct Collaborators {
        BrowserHooks& browserHooks;
        BrowserInput& browserInput;
        ui::Desktop& desktop;
        ui::Joystick& joystick;
        KeyBindings& keys;
        MainForm& main;
        Settings& settings;
    };

    explicit JoystickPoll(const Collaborators& with);

    // The key each input pressed for the player at the last poll (0 for none); it is let go
    // when the stick leaves that direction or the button is released.
    std::array<int, kJoystickInputs> pressedKeys{};

    // One poll (`timjoy` tick): a missing joystick does nothing.
    void pollJoystick();
    // Carries out the action bound to one input.
    void shootinput(int input);

private:
    // Keys pressed for inputs that are no longer held are let go first, so a key pressed by this
    // poll is not stopped by a release after it.
    void releaseKeys(const std::array<bool, kJoystickInputs>& held);
    // Whether a held input acts at this poll: always, but under StepOnPress only at the poll
    // that finds it pressed and again once it has been held for the hold delay.
    bool actsNow(int input) const;
    void countHeldPolls(const std::array<bool, kJoystickInputs>& held);
    bool pressKey(int input, BrowserCommand command);

    BrowserHooks& m_browserHooks;
    BrowserInput& m_browserInput;
    ui::Desktop& m_desktop;
    ui::Joystick& m_joystick;
    KeyBindings& m_keys;
    MainForm& m_main;
    Settings& m_settings;
    // Polls in a row that have found each input held, this one included.
    std::array<int, kJoystickInputs> m_heldPolls{};
};

} // namespace arv::frontend
