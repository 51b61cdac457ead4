// The real backend: SDL's video and game controller subsystems, the program's window, the
// compositing renderer, input, the joystick and screenshots, built together.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"

namespace arv::sdl {

// The window a program asks for.
struct WindowRequest {
    std::string title;
    // Draw in this X11 window of another program instead of a window of its own.
    std::optional<std::uint64_t> insideWindow{};
    ui::WindowExtent extent = ui::WindowExtent::WholeScreen;
};

// Why the backend could not start.
enum class StartFailure { NoDisplay, NoWindow };

class SdlBackend final {
public:
    // Opens the window over the desktop and sets the desktop's screen size; nullptr, `error`
    // and `failure` when that fails, so the program can fall back to the headless backend.
    // Needs the measurer that the desktop measures with.
    static std::unique_ptr<SdlBackend> create(ui::Desktop& desktop, SdlTextMeasurer& measurer,
                                              const WindowRequest& request,
                                              std::string* error = nullptr,
                                              StartFailure* failure = nullptr);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    SdlRenderer& renderer() { return *m_renderer; }
    SdlInput& input() { return *m_input; }
    SdlWindow& display() { return *m_window; }
    SdlJoystick& joystick() { return *m_joystick; }

    // Draws what changed, then writes the frame as a PNG, as the physical screen shows it.
    bool saveScreenshot(const std::string& path, std::string* error = nullptr);

private:
    // Owns SDL's subsystems; the first member, so it outlives everything made with them.
    class Subsystems final {
    public:
        explicit Subsystems(Uint32 flags) : m_flags(flags) {}
        ~Subsystems();
        Subsystems(const Subsystems&) = delete;
        Subsystems& operator=(const Subsystems&) = delete;

    private:
        Uint32 m_flags;
    };

    SdlBackend(ui::Desktop& desktop, std::unique_ptr<Subsystems> subsystems,
               std::unique_ptr<SdlWindow> window, SdlTextMeasurer& measurer);

    std::unique_ptr<Subsystems> m_subsystems;
    ui::Desktop& m_desktop;
    std::unique_ptr<SdlWindow> m_window;
    std::unique_ptr<SdlJoystick> m_joystick;
    std::unique_ptr<SdlRenderer> m_renderer;
    std::unique_ptr<SdlInput> m_input;
};

} // namespace arv::sdl
