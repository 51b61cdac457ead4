// Start-up order matters: subsystems, then the window, then what draws into it; teardown
// runs the other way.
#include "platform/sdl/sdl_backend.h"

#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/scoped_environment.h"
#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::sdl {

namespace {

// SDL falls back to drivers that show nothing when there is no display; a program is then
// better off with the headless backend, unless someone asked for such a driver by name.
bool showsNothingUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    return invisible && !(asked && SDL_strcasecmp(asked, driver) == 0);
}

// Without a session bus (a bare X server, as cabinets run) D-Bus would start one of its own
// for SDL, which uses it only for input methods and screen-saver inhibition; the programs
// need neither.
bool sessionBusMissing() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        return false;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return !runtime || ::access((std::string(runtime) + "/bus").c_str(), F_OK) != 0;
}

constexpr int kDisplayAttempts = 3;
constexpr Uint32 kDisplayRetryDelayMs = 200;

// With a display named, a moment when it cannot be reached (a busy X server) is retried
// before the program gives up on it.
bool initVideoOnDisplay() {
    // The programs never take composed text (text input stays off), so the X input method
    // needs no compose table; reading the locale's table is a good part of the display's start.
    const ScopedEnvironment noComposeTable("XCOMPOSEFILE", "/dev/null");
    std::optional<ScopedEnvironment> noBusOfOurOwn;
    if (sessionBusMissing()) {
        noBusOfOurOwn.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    const char* display = SDL_getenv("DISPLAY");
    const int attempts = display && *display ? kDisplayAttempts : 1;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        if (!showsNothingUnasked() || attempt == attempts) {
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Delay(kDisplayRetryDelayMs);
    }
    return true;
}

} // namespace

SdlBackend::Subsystems::~Subsystems() {
    SDL_QuitSubSystem(m_flags);
}

std::unique_ptr<SdlBackend> SdlBackend::create(ui::Desktop& desktop, SdlTextMeasurer& measurer,
                                               const std::string& title, std::string* error,
                                               std::optional<std::uint64_t> insideWindow) {
    if (!initVideoOnDisplay()) {
        if (error) {
            *error = std::string("no display: ") + SDL_GetError();
        }
        return nullptr;
    }
    if (showsNothingUnasked()) {
        if (error) {
            *error = std::string("no display, only SDL's ") + SDL_GetCurrentVideoDriver() +
                     " video driver";
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Without joystick devices the program still runs; it just sees none connected.
    const Uint32 flags =
        SDL_INIT_VIDEO |
        (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? SDL_INIT_GAMECONTROLLER : 0u);
    auto subsystems = std::make_unique<Subsystems>(flags);
    std::unique_ptr<SdlWindow> window = insideWindow
                                            ? SdlWindow::createInside(desktop, *insideWindow, error)
                                            : SdlWindow::create(desktop, title, error);
    if (!window) {
        return nullptr;
    }
    // Text input would turn key presses into composed characters the programs never read.
    SDL_StopTextInput();
    return std::unique_ptr<SdlBackend>(
        new SdlBackend(desktop, std::move(subsystems), std::move(window), measurer));
}

SdlBackend::SdlBackend(ui::Desktop& desktop, std::unique_ptr<Subsystems> subsystems,
                       std::unique_ptr<SdlWindow> window, SdlTextMeasurer& measurer)
    : m_subsystems(std::move(subsystems)), m_desktop(desktop), m_window(std::move(window)),
      m_joystick(std::make_unique<SdlJoystick>()),
      m_renderer(std::make_unique<SdlRenderer>(*m_window, measurer)),
      m_input(std::make_unique<SdlInput>(desktop, *m_window, *m_joystick)) {}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::saveScreenshot(const std::string& path, std::string* error) {
    if (m_desktop.needsRedraw()) {
        m_renderer->present(m_desktop);
        m_desktop.markDrawn();
    }
    const std::shared_ptr<const ui::Picture> frame = m_renderer->captureScreen(error);
    if (!frame) {
        return false;
    }
    const auto& picture = static_cast<const SdlPicture&>(*frame);
    if (IMG_SavePNG(picture.surface(), path.c_str()) != 0) {
        if (error) {
            *error = path + ": " + IMG_GetError();
        }
        return false;
    }
    return true;
}

} // namespace arv::sdl
