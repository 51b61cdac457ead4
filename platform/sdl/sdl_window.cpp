// The window is borderless and covers the desktop; a mode change makes it full screen in the
// closest mode the display offers, and the frame keeps the size the program asked for.
#include "platform/sdl/sdl_window.h"

#include <algorithm>

#include "platform/sdl/sdl_window_manager.h"
#include "platform/sdl/sdl_window_renderer.h"

namespace arv::sdl {

namespace {

// Screens report 24-bit colour in 4-byte pixels; programs know that as 32 bits.
int bitsPerPixel(Uint32 format) {
    return SDL_BYTESPERPIXEL(format) == 4 ? 32 : static_cast<int>(SDL_BITSPERPIXEL(format));
}

Uint32 pixelFormatFor(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 15:
        return SDL_PIXELFORMAT_RGB555;
    case 16:
        return SDL_PIXELFORMAT_RGB565;
    case 24:
    case 32:
        return SDL_PIXELFORMAT_RGB888;
    default:
        return SDL_PIXELFORMAT_UNKNOWN;
    }
}

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

// Display modes differ in size and refresh rate; the pixel format asked for is only carried
// along, and a display that does not tell its rate gets the one asked for.
bool isDesktopMode(const SDL_DisplayMode& chosen, const SDL_DisplayMode& desktop) {
    return chosen.w == desktop.w && chosen.h == desktop.h &&
           (desktop.refresh_rate == 0 || chosen.refresh_rate == desktop.refresh_rate);
}

SDL_Cursor* makeBlankCursor() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, 0, 0);
    SDL_FreeSurface(surface);
    return cursor;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(ui::Desktop& desktop, const std::string& title,
                                             std::string* error) {
    SDL_DisplayMode current{};
    if (SDL_GetDesktopDisplayMode(0, &current) != 0) {
        setError(error, std::string("no display mode: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), 0, 0, current.w, current.h, SDL_WINDOW_BORDERLESS);
    if (!window) {
        setError(error, std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, rendererIndexFor(window), SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        setError(error, std::string("cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    const ui::DisplayMode mode{current.w, current.h, bitsPerPixel(current.format),
                               current.refresh_rate};
    return std::unique_ptr<SdlWindow>(new SdlWindow(desktop, window, renderer, mode));
}

SdlWindow::SdlWindow(ui::Desktop& desktop, SDL_Window* window, SDL_Renderer* renderer,
                     const ui::DisplayMode& desktopMode)
    : m_desktop(desktop), m_window(window), m_renderer(renderer), m_desktopMode(desktopMode),
      m_frameWidth(desktopMode.width), m_frameHeight(desktopMode.height),
      m_arrow(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)), m_blank(makeBlankCursor()) {
    m_desktop.setScreenSize(m_frameWidth, m_frameHeight);
}

SdlWindow::~SdlWindow() {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(m_arrow);
    SDL_FreeCursor(m_blank);
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

SDL_FPoint SdlWindow::toFrame(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    if (width <= 0 || height <= 0) {
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    return {static_cast<float>(x) * static_cast<float>(m_frameWidth) / static_cast<float>(width),
            static_cast<float>(y) * static_cast<float>(m_frameHeight) / static_cast<float>(height)};
}

void SdlWindow::updatePointer(const ui::Desktop& desktop) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const SDL_FPoint frame = toFrame(x, y);
    const ui::PixelPoint at = desktop.toFormPixels({frame.x, frame.y});
    const double xTwips = at.x * ui::kTwipsPerPixel;
    const double yTwips = at.y * ui::kTwipsPerPixel;
    const auto& order = desktop.zOrder();
    const auto under = std::find_if(order.rbegin(), order.rend(), [&](const ui::Form* form) {
        return form->shown() && xTwips >= form->left() && yTwips >= form->top() &&
               xTwips < form->left() + form->width() && yTwips < form->top() + form->height();
    });
    const bool hidden =
        under != order.rend() && (*under)->mousePointer() != ui::MousePointer::Default;
    if (hidden != m_pointerHidden) {
        m_pointerHidden = hidden;
        SDL_SetCursor(hidden && m_blank ? m_blank : m_arrow);
    }
}

// Without a window manager nobody answers SDL's full-screen requests, and SDL waits a tenth
// of a second for each answer; there the borderless window over the desktop already is what
// full screen on the desktop's mode looks like, so only a real mode switch goes through SDL.
bool SdlWindow::applyWindowState() {
    const bool managed = windowManagerRuns(m_window);
    if (m_modeChanged && (m_modeSwitches || managed)) {
        return SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) == 0;
    }
    if (m_taskbarHidden && managed) {
        return SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    }
    const bool windowed = SDL_SetWindowFullscreen(m_window, 0) == 0;
    SDL_SetWindowSize(m_window, m_desktopMode.width, m_desktopMode.height);
    SDL_SetWindowPosition(m_window, 0, 0);
    return windowed;
}

void SdlWindow::setFrameSize(int width, int height) {
    m_frameWidth = width;
    m_frameHeight = height;
    m_desktop.setScreenSize(width, height);
}

// Where the display has no mode of at least the size asked for, the desktop's own mode is
// used and the frame is stretched over it, so the program still sees the size it asked for.
bool SdlWindow::changeMode(const ui::DisplayMode& mode) {
    if (mode.width <= 0 || mode.height <= 0) {
        return false;
    }
    const SDL_DisplayMode wanted{pixelFormatFor(mode.bitsPerPixel), mode.width, mode.height,
                                 mode.refreshRate, nullptr};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    SDL_DisplayMode chosen{};
    if (!SDL_GetClosestDisplayMode(display, &wanted, &chosen) &&
        SDL_GetDesktopDisplayMode(display, &chosen) != 0) {
        return false;
    }
    if (SDL_SetWindowDisplayMode(m_window, &chosen) != 0) {
        return false;
    }
    SDL_DisplayMode desktop{};
    m_modeSwitches =
        SDL_GetDesktopDisplayMode(display, &desktop) != 0 || !isDesktopMode(chosen, desktop);
    m_modeChanged = true;
    if (!applyWindowState()) {
        m_modeChanged = false;
        applyWindowState();
        return false;
    }
    setFrameSize(mode.width, mode.height);
    return true;
}

void SdlWindow::hideTaskbar() {
    m_taskbarHidden = true;
    applyWindowState();
}

void SdlWindow::showTaskbar() {
    m_taskbarHidden = false;
    applyWindowState();
}

void SdlWindow::setPointerPosition(int xPixels, int yPixels) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    if (m_frameWidth <= 0 || m_frameHeight <= 0) {
        return;
    }
    SDL_WarpMouseInWindow(m_window, xPixels * width / m_frameWidth,
                          yPixels * height / m_frameHeight);
}

// Hiding a full-screen window also gives the display its desktop mode back until the window
// is shown again, so the other program starts on the desktop as the user knows it.
void SdlWindow::yieldScreen() {
    SDL_HideWindow(m_window);
}

void SdlWindow::reclaimScreen() {
    SDL_ShowWindow(m_window);
    SDL_RestoreWindow(m_window);
    SDL_RaiseWindow(m_window);
    SDL_SetWindowInputFocus(m_window);
    m_desktop.invalidate();
}

} // namespace arv::sdl
