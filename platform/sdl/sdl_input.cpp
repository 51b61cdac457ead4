// Key repeats from the window system reach the form that took the press; the browser's
// row timers are already running then, so a repeat never steps twice.
#include "platform/sdl/sdl_input.h"

#include <optional>

#include "platform/sdl/sdl_key_map.h"

namespace arv::sdl {

namespace {

// Only SDL's left, right and middle buttons have a desktop counterpart; any other button gives
// nullopt, and mouseButton then drops the event.
std::optional<ui::MouseButton> mouseButtonFor(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return ui::MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return ui::MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return ui::MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

SdlInput::SdlInput(ui::Desktop& desktop, SdlWindow& window, SdlJoystick& joystick)
    : m_desktop(desktop), m_window(window), m_joystick(joystick) {}

// With maxWait above 0 it blocks up to that many milliseconds for a first event, otherwise it only
// polls. Once one event has arrived, the rest of the queue is drained without waiting, so a burst
// of input is handled in one turn of the loop. When nothing arrived it still returns true, so the
// loop goes on to its alarms.
bool SdlInput::pump(ui::EventLoop&, ui::Milliseconds maxWait) {
    // Nothing is left to draw in or take input from: the program's work there is over.
    if (m_window.windowGone()) {
        return false;
    }
    SDL_Event event;
    const bool arrived = maxWait > 0 ? SDL_WaitEventTimeout(&event, static_cast<int>(maxWait)) != 0
                                     : SDL_PollEvent(&event) != 0;
    if (!arrived) {
        return true;
    }
    // The first event was already read by the wait or poll above, so it is delivered before
    // polling again. A close request stops the drain at once and leaves any later events queued.
    do {
        if (!deliver(event)) {
            return false;
        }
    } while (SDL_PollEvent(&event) != 0);
    return true;
}

// Keys, mouse and focus are dropped here. Exposure still invalidates the desktop so the window
// redraws, and every event reaches the joystick, which acts only on device arrivals and removals.
// A close request is read and dropped too.
void SdlInput::discardPending() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            m_desktop.invalidate();
        }
        m_joystick.handleEvent(event);
    }
}

// Everything that is not quit, key, mouse button, motion or window goes to the joystick.
bool SdlInput::deliver(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseButton(event.button);
        break;
    case SDL_MOUSEMOTION: {
        const SDL_FPoint at = m_window.toFrame(event.motion.x, event.motion.y);
        m_desktop.mouseMovedTo(at.x, at.y);
        // The pointer is updated only after the desktop has seen the move.
        m_window.updatePointer(m_desktop);
        break;
    }
    case SDL_WINDOWEVENT:
        windowEvent(event.window);
        break;
    default:
        m_joystick.handleEvent(event);
        break;
    }
    return true;
}

void SdlInput::key(const SDL_KeyboardEvent& event) {
    const int virtualKey = virtualKeyFor(event.keysym.sym);
    // Keys with no desktop code are ignored on both press and release.
    if (virtualKey == 0) {
        return;
    }
    const bool pressed = event.type == SDL_KEYDOWN;
    // The modifiers come from the event itself, while mouseButton reads SDL's current modifier
    // state when it handles the click.
    const int mask = eventModifierMask(virtualKey, event.keysym.mod, pressed);
    // A held key's repeats go to keyRepeated, never to keyDown.
    if (pressed && event.repeat != 0) {
        m_desktop.keyRepeated(virtualKey, mask);
    } else if (pressed) {
        m_desktop.keyDown(virtualKey, mask);
    } else {
        m_desktop.keyUp(virtualKey, mask);
    }
}

// A second press soon after a click arrives as a plain press; the desktop itself decides
// whether it makes a double click.
void SdlInput::mouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<ui::MouseButton> button = mouseButtonFor(event.button);
    if (!button) {
        return;
    }
    const SDL_FPoint at = m_window.toFrame(event.x, event.y);
    const ui::MouseAction action =
        event.type == SDL_MOUSEBUTTONDOWN ? ui::MouseAction::Down : ui::MouseAction::Up;
    m_desktop.mouseAt(action, *button, modifierMaskFor(SDL_GetModState()), at.x, at.y);
}

void SdlInput::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        m_desktop.applicationActivated();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        m_desktop.applicationDeactivated();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        m_desktop.invalidate();
        break;
    default:
        break;
    }
}

SdlScriptedInput::SdlScriptedInput(SdlInput& input, ui::EventSource& script)
    : m_input(input), m_script(script) {}

// The window system's queue is drained first so it does not pile up while the script drives input.
// Only the script's pump result decides whether the run goes on, because a close request from the
// window is discarded.
bool SdlScriptedInput::pump(ui::EventLoop& loop, ui::Milliseconds maxWait) {
    m_input.discardPending();
    return m_script.pump(loop, maxWait);
}

} // namespace arv::sdl
