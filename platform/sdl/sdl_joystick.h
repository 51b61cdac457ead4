// The first game controller or joystick, opened and closed as devices come and go. Game
// controllers are read through SDL's mapping so any pad has the same buttons; other devices
// through the raw joystick API.
#pragma once

#include <SDL.h>

#include "platform/ui/joystick.h"

namespace arv::sdl {

class SdlJoystick final : public ui::Joystick {
public:
    // Opens the first device already attached; the caller has initialised SDL's game
    // controller subsystem, or there simply is no joystick.
    SdlJoystick();
    ~SdlJoystick() override;
    SdlJoystick(const SdlJoystick&) = delete;
    SdlJoystick& operator=(const SdlJoystick&) = delete;

    ui::JoystickState state() override;
    // Device arrivals and removals from the event queue.
    void handleEvent(const SDL_Event& event);

private:
    void openFirst();
    void close();
    ui::JoystickState controllerState() const;
    ui::JoystickState joystickState() const;

    SDL_GameController* m_controller = nullptr;
    SDL_Joystick* m_joystick = nullptr;
    SDL_JoystickID m_instance = -1;
};

} // namespace arv::sdl
