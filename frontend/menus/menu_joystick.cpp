// Acting once per push of a stick direction or button, for the settings menu.
#include "frontend/menus/menu_joystick.h"

namespace arv::frontend {

// A menu step per 50 ms poll would race through the seven items while the stick is held, so
// an input acts on its push only.
void MenuJoystick::prime(const ui::JoystickState& state) {
    m_held = heldJoystickInputs(state);
}

void MenuJoystick::poll(const ui::JoystickState& state, const std::function<void(int)>& act) {
    const std::array<bool, kJoystickInputs> held = heldJoystickInputs(state);
    const std::array<bool, kJoystickInputs> before = m_held;
    m_held = held;
    for (int input :
         {kStickDown, kStickUp, kStickRight, kStickLeft, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        const auto index = static_cast<std::size_t>(input);
        if (held[index] && !before[index]) {
            act(input);
        }
    }
}

} // namespace arv::frontend
