// The settings menu's joystick: each stick direction or single button acts once when it is
// pushed, never again while it stays held.
#pragma once

#include <array>
#include <functional>

#include "frontend/browser/joystick_inputs.h"
#include "platform/ui/joystick.h"

namespace arv::frontend {

class MenuJoystick final {
public:
    // Takes what is held now as already acted on, so an input still held from the browser
    // does not act in the menu.
    void prime(const ui::JoystickState& state);
    // One poll: `act` runs for every input pushed since the last poll, directions first.
    void poll(const ui::JoystickState& state, const std::function<void(int input)>& act);

private:
    std::array<bool, kJoystickInputs> m_held{};
};

} // namespace arv::frontend
