// Input from the window system: keys, mouse, focus of the application, joystick arrivals
// and the request to close, delivered to the desktop.
#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"

namespace arv::sdl {

class SdlInput final : public ui::EventSource {
public:
    SdlInput(ui::Desktop& desktop, SdlWindow& window, SdlJoystick& joystick);

    // False once the window system asked the program to close.
    bool pump(ui::EventLoop& loop, ui::Milliseconds maxWait) override;
    // Reads the window system's queue without delivering input, for runs whose input comes
    // from elsewhere (a script): the window still redraws and devices are still tracked.
    void discardPending();

private:
    // False for the request to close.
    bool deliver(const SDL_Event& event);
    void key(const SDL_KeyboardEvent& event);
    void mouseButton(const SDL_MouseButtonEvent& event);
    void windowEvent(const SDL_WindowEvent& event);

    ui::Desktop& m_desktop;
    SdlWindow& m_window;
    SdlJoystick& m_joystick;
};

// Under a script the script is the event source; this one drains the window system's queue
// before each of the script's turns.
class SdlScriptedInput final : public ui::EventSource {
public:
    SdlScriptedInput(SdlInput& input, ui::EventSource& script);
    bool pump(ui::EventLoop& loop, ui::Milliseconds maxWait) override;

private:
    SdlInput& m_input;
    ui::EventSource& m_script;
};

} // namespace arv::sdl
