#include "frontend/menus/menu_joystick.h"

namespace arv::frontend {

namespace {

constexpr int kButtonInputs = 12;
constexpr int kStickUp = 12;
constexpr int kStickDown = 13;
constexpr int kStickLeft = 14;
constexpr int kStickRight = 15;
// Outside 20000 .. 40000 an axis counts as pushed.
constexpr int kLowZone = 20000;
constexpr int kHighZone = 40000;

std::array<bool, kMenuJoystickInputs> heldInputs(const ui::JoystickState& state) {
    std::array<bool, kMenuJoystickInputs> held{};
    if (!state.connected) {
        return held;
    }
    held[kStickUp] = state.y < kLowZone;
    held[kStickDown] = state.y > kHighZone;
    held[kStickLeft] = state.x < kLowZone;
    held[kStickRight] = state.x > kHighZone;
    for (int button = 0; button < kButtonInputs; ++button) {
        held[static_cast<std::size_t>(button)] = state.buttons == (1u << button);
    }
    return held;
}

} // namespace

// A menu step per 50 ms poll would race through the seven items while the stick is held, so
// an input acts on its push only.
void MenuJoystick::prime(const ui::JoystickState& state) {
    m_held = heldInputs(state);
}

void MenuJoystick::poll(const ui::JoystickState& state, const std::function<void(int)>& act) {
    const std::array<bool, kMenuJoystickInputs> held = heldInputs(state);
    const std::array<bool, kMenuJoystickInputs> before = m_held;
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
