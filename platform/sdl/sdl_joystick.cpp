// Axes become 0..65535 with the centre at 32767 or 32768; a pressed direction pad or hat
// overrides the stick, since many pads steer with it.
#include "platform/sdl/sdl_joystick.h"

#include <algorithm>
#include <array>

namespace arv::sdl {

namespace {

// The top of the axis range; applyDirections pins an axis to 0 or to this value.
constexpr int kAxisMax = 65535;

// Buttons 1 .. 12 of a game controller, in the order pads number them; the twelfth is the
// share or capture button that newer pads have.
constexpr std::array<SDL_GameControllerButton, 12> kControllerButtons{
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_MISC1,
};

// Shifts SDL's signed reading up by 32768: -32768 gives 0, 0 gives 32768, and 32767 gives 65535.
int axisToRange(Sint16 value) {
    return static_cast<int>(value) + 32768;
}

// Left wins over right and up over down when both are held; with neither held, the stick's value
// stays.
void applyDirections(ui::JoystickState& state, bool left, bool right, bool up, bool down) {
    if (left) {
        state.x = 0;
    } else if (right) {
        state.x = kAxisMax;
    }
    if (up) {
        state.y = 0;
    } else if (down) {
        state.y = kAxisMax;
    }
}

} // namespace

SdlJoystick::SdlJoystick() {
    openFirst();
}

SdlJoystick::~SdlJoystick() {
    close();
}

// The loop ends at the first device that opens, because m_instance then becomes non-negative; a
// device that fails to open is skipped and the next one tried.
void SdlJoystick::openFirst() {
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count && m_instance < 0; ++index) {
        if (SDL_IsGameController(index)) {
            m_controller = SDL_GameControllerOpen(index);
            if (m_controller) {
                // The instance id is kept, not the index, because removal events name a device by
                // its instance id.
                m_instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller));
            }
        } else {
            m_joystick = SDL_JoystickOpen(index);
            if (m_joystick) {
                m_instance = SDL_JoystickInstanceID(m_joystick);
            }
        }
    }
}

// Resetting m_instance to -1 lets openFirst and the arrival handling try again later.
void SdlJoystick::close() {
    if (m_controller) {
        SDL_GameControllerClose(m_controller);
    }
    if (m_joystick) {
        SDL_JoystickClose(m_joystick);
    }
    m_controller = nullptr;
    m_joystick = nullptr;
    m_instance = -1;
}

// SDL reports every device, game controller or not, as a joystick arriving and leaving.
void SdlJoystick::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // A device arriving while one is already open is ignored.
        if (m_instance < 0) {
            openFirst();
        }
        break;
    case SDL_JOYDEVICEREMOVED:
        // Losing the open device falls back to any other device still attached.
        if (event.jdevice.which == m_instance) {
            close();
            openFirst();
        }
        break;
    default:
        break;
    }
}

ui::JoystickState SdlJoystick::state() {
    if (m_controller) {
        return controllerState();
    }
    if (m_joystick) {
        return joystickState();
    }
    // Nothing open gives a default-constructed state.
    return {};
}

ui::JoystickState SdlJoystick::controllerState() const {
    ui::JoystickState state;
    state.connected = true;
    state.x = axisToRange(SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTX));
    state.y = axisToRange(SDL_GameControllerGetAxis(m_controller, SDL_CONTROLLER_AXIS_LEFTY));
    const auto held = [this](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(m_controller, button) != 0;
    };
    applyDirections(state, held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                    held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), held(SDL_CONTROLLER_BUTTON_DPAD_UP),
                    held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    // Bit i stands for kControllerButtons[i], so B sets bit 1 (value 2) and the misc button sets
    // bit 11.
    for (std::size_t i = 0; i < kControllerButtons.size(); ++i) {
        if (held(kControllerButtons[i])) {
            state.buttons |= 1u << i;
        }
    }
    return state;
}

ui::JoystickState SdlJoystick::joystickState() const {
    ui::JoystickState state;
    state.connected = true;
    // A device with fewer than two axes leaves x and y at their default.
    if (SDL_JoystickNumAxes(m_joystick) >= 2) {
        state.x = axisToRange(SDL_JoystickGetAxis(m_joystick, 0));
        state.y = axisToRange(SDL_JoystickGetAxis(m_joystick, 1));
    }
    // Only the first hat is read.
    if (SDL_JoystickNumHats(m_joystick) >= 1) {
        const Uint8 hat = SDL_JoystickGetHat(m_joystick, 0);
        applyDirections(state, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT, hat & SDL_HAT_UP,
                        hat & SDL_HAT_DOWN);
    }
    // At most 32 buttons are read, one per bit of the mask.
    const int buttons = std::min(SDL_JoystickNumButtons(m_joystick), 32);
    for (int i = 0; i < buttons; ++i) {
        if (SDL_JoystickGetButton(m_joystick, i)) {
            state.buttons |= 1u << i;
        }
    }
    return state;
}

} // namespace arv::sdl
