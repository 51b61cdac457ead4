// The first joystick or game controller, read by polling.
#pragma once

#include <cstdint>

namespace arv::ui {

struct JoystickState {
    bool connected = false;
    int x = 32767;             // 0 (left) .. 65535 (right)
    int y = 32767;             // 0 (up) .. 65535 (down)
    std::uint32_t buttons = 0; // bit i set while button i+1 is held
};

class Joystick {
public:
    virtual ~Joystick() = default;
    virtual JoystickState state() = 0;
};

} // namespace arv::ui
