// Drawing in a window another program made (a screensaver preview, a screen saver daemon's
// window): SDL takes the X11 window as it is, and we ask the X server for its input.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "platform/sdl/sdl_window.h"
#include "platform/sdl/x11_foreign_window_errors.h"

namespace arv::sdl {

namespace {

int g_xErrors = 0;

int countXError(::Display*, XErrorEvent*) {
    ++g_xErrors;
    return 0;
}

// Xlib's own handler ends the program on an error; while a request may fail because of
// another program's window, errors are counted instead.
class CountedXErrors final {
public:
    explicit CountedXErrors(::Display* display) : m_display(display) {
        XSync(m_display, False);
        g_xErrors = 0;
        m_previous = XSetErrorHandler(countXError);
    }
    ~CountedXErrors() { XSetErrorHandler(m_previous); }
    CountedXErrors(const CountedXErrors&) = delete;
    CountedXErrors& operator=(const CountedXErrors&) = delete;

    // Whether the requests so far failed.
    bool failed() {
        XSync(m_display, False);
        return g_xErrors > 0;
    }

private:
    ::Display* m_display;
    int (*m_previous)(::Display*, XErrorEvent*) = nullptr;
};

bool windowExists(::Window window) {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return false;
    }
    bool exists = false;
    {
        CountedXErrors errors(display);
        XWindowAttributes attributes{};
        exists = XGetWindowAttributes(display, window, &attributes) != 0 && !errors.failed();
    }
    XCloseDisplay(display);
    return exists;
}

constexpr long kSharedInput = KeyPressMask | KeyReleaseMask | PointerMotionMask | ExposureMask |
                              StructureNotifyMask | FocusChangeMask;
constexpr long kButtons = ButtonPressMask | ButtonReleaseMask;

// SDL selects no input on a window it did not make. Only one program may take the button
// presses of a window; when its owner already does, the window goes without them.
void selectInput(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    ::Display* display = info.info.x11.display;
    CountedXErrors errors(display);
    XSelectInput(display, info.info.x11.window, kSharedInput | kButtons);
    if (errors.failed()) {
        XSelectInput(display, info.info.x11.window, kSharedInput);
    }
}

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::createInside(ui::Desktop& desktop, std::uint64_t window,
                                                   std::string* error) {
    if (!windowExists(static_cast<::Window>(window))) {
        setError(error, "no window " + std::to_string(window) + " to draw in");
        return nullptr;
    }
    SDL_Window* inside = SDL_CreateWindowFrom(reinterpret_cast<const void*>(window));
    if (!inside) {
        setError(error, std::string("cannot draw in window ") + std::to_string(window) + ": " +
                            SDL_GetError());
        return nullptr;
    }
    selectInput(inside);
    watchForeignWindow(window);
    // A renderer that needs a window of its own kind would have to make the window anew.
    SDL_Renderer* renderer =
        SDL_CreateRenderer(inside, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        setError(error, std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(inside);
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(inside, &width, &height);
    const ui::DisplayMode mode{width, height, 32, 0};
    return std::unique_ptr<SdlWindow>(new SdlWindow(desktop, inside, renderer, mode));
}

bool SdlWindow::windowGone() const {
    return foreignWindowGone();
}

} // namespace arv::sdl
