// The browser's joystick: stick directions and single buttons become the actions named in
// the key bindings, polled by `timjoy` while the browser is active.
#pragma once

#include <array>
#include <string>

#include "frontend/browser/joystick_inputs.h"
#include "frontend/browser/key_bindings.h"
#include "platform/file_system.h"

namespace arv::frontend {

class FrontEnd;

struct JoystickPoll {
    // The key each input pressed for the player at the last poll (0 for none); it is let go
    // when the stick leaves that direction or the button is released.
    std::array<int, kJoystickInputs> pressedKeys{};
};

// Reads the actions of the four stick directions from [Joystick] keys "up", "down", "left"
// and "right"; without them the stick moves as the row and page keys do.
void GetStickKeys(FileSystem& fs, const std::string& appDir, KeyBindings& bindings);

// One poll (`timjoy` tick): a missing joystick does nothing.
void pollJoystick(FrontEnd& frontEnd);
// Carries out the action bound to one input.
void shootinput(FrontEnd& frontEnd, int input);

} // namespace arv::frontend
