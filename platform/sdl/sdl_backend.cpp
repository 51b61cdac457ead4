// Start-up order matters: subsystems, then the window, then what draws into it; teardown
// runs the other way.
#include "platform/sdl/sdl_backend.h"

#include <SDL_image.h>

#include <optional>
#include <string>

#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_video_start.h"

namespace arv::sdl {

SdlBackend::Subsystems::~Subsystems() {
    // Only the subsystems recorded in the flags are quit: video, plus the game controller
    // subsystem only when it started.
    SDL_QuitSubSystem(m_flags);
}

std::unique_ptr<SdlBackend> SdlBackend::create(ui::Desktop& desktop, SdlTextMeasurer& measurer,
                                               const WindowRequest& request, std::string* error,
                                               StartFailure* failure) {
    // The lambda sets `failure` when one was given and always yields the null backend for the
    // caller to return.
    const auto fail = [failure](StartFailure why) {
        if (failure) {
            *failure = why;
        }
        return nullptr;
    };
    if (!startVideoOnDisplay()) {
        if (error) {
            *error = std::string("no display: ") + SDL_GetError();
        }
        return fail(StartFailure::NoDisplay);
    }
    // Video is quit here by hand, because no Subsystems object owns it yet.
    if (videoShowsNothingUnasked()) {
        if (error) {
            *error = std::string("no display, only SDL's ") + SDL_GetCurrentVideoDriver() +
                     " video driver";
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(StartFailure::NoDisplay);
    }
    // Without joystick devices the program still runs; it just sees none connected.
    const Uint32 flags =
        SDL_INIT_VIDEO |
        (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 ? SDL_INIT_GAMECONTROLLER : 0u);
    // From here on, every early return quits video (and controllers) through this owner's
    // destructor, for example when no window is made.
    auto subsystems = std::make_unique<Subsystems>(flags);
    // When a window id is given, the program draws inside that foreign window. Otherwise it opens
    // its own window with the requested title and extent.
    std::unique_ptr<SdlWindow> window =
        request.insideWindow ? SdlWindow::createInside(desktop, *request.insideWindow, error)
                             : SdlWindow::create(desktop, request.title, request.extent, error);
    if (!window) {
        return fail(StartFailure::NoWindow);
    }
    // Text input would turn key presses into composed characters the programs never read.
    SDL_StopTextInput();
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<SdlBackend>(
        new SdlBackend(desktop, std::move(subsystems), std::move(window), measurer));
}

// Members are built in declaration order. The renderer needs the window, and input needs the
// window and the joystick. They are destroyed in reverse, so the subsystems go last.
SdlBackend::SdlBackend(ui::Desktop& desktop, std::unique_ptr<Subsystems> subsystems,
                       std::unique_ptr<SdlWindow> window, SdlTextMeasurer& measurer)
    : m_subsystems(std::move(subsystems)), m_desktop(desktop), m_window(std::move(window)),
      m_joystick(std::make_unique<SdlJoystick>()),
      m_renderer(std::make_unique<SdlRenderer>(*m_window, measurer)),
      m_input(std::make_unique<SdlInput>(desktop, *m_window, *m_joystick)) {}

SdlBackend::~SdlBackend() = default;

bool SdlBackend::saveScreenshot(const std::string& path, std::string* error) {
    // Pending desktop changes are presented first, so the capture matches the desktop's current
    // state.
    if (m_desktop.needsRedraw()) {
        m_renderer->present(m_desktop);
        m_desktop.markDrawn();
    }
    const std::shared_ptr<const ui::Picture> frame = m_renderer->captureScreen(error);
    if (!frame) {
        return false;
    }
    const auto& picture = static_cast<const SdlPicture&>(*frame);
    // The PNG is written from the captured surface. A failure leaves the error prefixed by the
    // path.
    if (IMG_SavePNG(picture.surface(), path.c_str()) != 0) {
        if (error) {
            *error = path + ": " + IMG_GetError();
        }
        return false;
    }
    return true;
}

} // namespace arv::sdl
