// The settings menu's joystick: each stick direction or single button acts once when it is
// pushed, never again while it stays held.
#pragma once

#include <array>
#include <functional>

#include "platform/ui/joystick.h"

namespace arv::frontend {

// Inputs as the browser numbers them: buttons 1..12 are 0..11, the stick up, down, left and
// right are 12..15.
inline constexpr int kMenuJoystickInputs = 16;

class MenuJoystick final {
public:
    // Takes what is held now as already acted on, so an input still held from the browser
    // does not act in the menu.
    void prime(const ui::JoystickState& state);
    // One poll: `act` runs for every input pushed since the last poll, directions first.
    void poll(const ui::JoystickState& state, const std::function<void(int input)>& act);

private:
    std::array<bool, kMenuJoystickInputs> m_held{};
};

} // namespace arv::frontend
