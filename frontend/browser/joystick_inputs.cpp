// Reading stick zones and single buttons from the joystick's state.
#include "frontend/browser/joystick_inputs.h"

namespace arv::frontend {

namespace {

// Outside 20000 .. 40000 an axis counts as pushed.
constexpr int kLowZone = 20000;
constexpr int kHighZone = 40000;

} // namespace

std::array<bool, kJoystickInputs> heldJoystickInputs(const ui::JoystickState& state) {
    std::array<bool, kJoystickInputs> held{};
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

} // namespace arv::frontend
