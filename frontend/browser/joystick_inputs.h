// How the joystick's state becomes inputs: buttons 1..12 are inputs 0..11 (each only when it
// is the one button down), the stick up, down, left and right are inputs 12..15.
#pragma once

#include <array>

#include "platform/ui/joystick.h"

namespace arv::frontend {

inline constexpr int kJoystickInputs = 16;
inline constexpr int kButtonInputs = 12;
inline constexpr int kStickUp = 12;
inline constexpr int kStickDown = 13;
inline constexpr int kStickLeft = 14;
inline constexpr int kStickRight = 15;

// The inputs held now; nothing when no joystick is connected.
std::array<bool, kJoystickInputs> heldJoystickInputs(const ui::JoystickState& state);

} // namespace arv::frontend
