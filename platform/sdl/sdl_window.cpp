// The window is borderless and covers the desktop; a mode change makes it full screen in the
// closest mode the display offers, and the frame keeps the size the program asked for.
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The smallest rectangle of whole frame pixels around the forms shown, within the frame.
std::optional<SDL_Rect> aroundShownForms(const ui::Desktop& desktop, int frameWidth,
                                         int frameHeight) {
    double left = frameWidth;
    double top = frameHeight;
    double right = 0;
    double bottom = 0;
    for (const ui::Form* form : desktop.zOrder()) {
        if (form->shown() && form->width() > 0 && form->height() > 0) {
            left = std::min(left, form->left() / ui::kTwipsPerPixel);
            top = std::min(top, form->top() / ui::kTwipsPerPixel);
            right = std::max(right, (form->left() + form->width()) / ui::kTwipsPerPixel);
            bottom = std::max(bottom, (form->top() + form->height()) / ui::kTwipsPerPixel);
        }
    }
    const int x = std::max(0, static_cast<int>(std::floor(left)));
    const int y = std::max(0, static_cast<int>(std::floor(top)));
    const int xEnd = std::min(frameWidth, static_cast<int>(std::ceil(right)));
    const int yEnd = std::min(frameHeight, static_cast<int>(std::ceil(bottom)));
    if (xEnd <= x || yEnd <= y) {
        return std::nullopt;
    }
    return SDL_Rect{x, y, xEnd - x, yEnd - y};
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
                                             ui::WindowExtent extent, std::string* error) {
    SDL_DisplayMode current{};
    if (SDL_GetDesktopDisplayMode(0, &current) != 0) {
        setError(error, std::string("no display mode: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 hidden = extent == ui::WindowExtent::ShownForms ? SDL_WINDOW_HIDDEN : 0;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), 0, 0, current.w, current.h, SDL_WINDOW_BORDERLESS | hidden);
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
    return std::unique_ptr<SdlWindow>(new SdlWindow(desktop, window, renderer, mode, extent));
}

SdlWindow::SdlWindow(ui::Desktop& desktop, SDL_Window* window, SDL_Renderer* renderer,
                     const ui::DisplayMode& desktopMode, ui::WindowExtent extent)
    : m_desktop(desktop), m_window(window), m_renderer(renderer), m_desktopMode(desktopMode),
      m_frameWidth(desktopMode.width), m_frameHeight(desktopMode.height),
      m_extent(extent), m_shown{0, 0, desktopMode.width, desktopMode.height},
      m_waitsForForms(extent == ui::WindowExtent::ShownForms),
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
        return {static_cast<float>(x + m_shown.x), static_cast<float>(y + m_shown.y)};
    }
    return {static_cast<float>(m_shown.x) +
                static_cast<float>(x) * static_cast<float>(m_shown.w) / static_cast<float>(width),
            static_cast<float>(m_shown.y) +
                static_cast<float>(y) * static_cast<float>(m_shown.h) / static_cast<float>(height)};
}

// Only on the desktop's own mode and an upright screen, where frame pixels are screen pixels;
// otherwise the window shows the whole frame.
void SdlWindow::fitToForms(const ui::Desktop& desktop) {
    if (m_extent != ui::WindowExtent::ShownForms || m_modeChanged ||
        desktop.rotation() != ui::ScreenRotation::Upright) {
        return;
    }
    const std::optional<SDL_Rect> around = aroundShownForms(desktop, m_frameWidth, m_frameHeight);
    if (!around) {
        return;
    }
    if (m_waitsForForms || !SDL_RectEquals(&*around, &m_shown)) {
        m_shown = *around;
        SDL_SetWindowSize(m_window, m_shown.w, m_shown.h);
        SDL_SetWindowPosition(m_window, m_shown.x, m_shown.y);
    }
    if (m_waitsForForms) {
        m_waitsForForms = false;
        SDL_ShowWindow(m_window);
        SDL_RaiseWindow(m_window);
        SDL_SetWindowInputFocus(m_window);
    }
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
    if (m_extent == ui::WindowExtent::ShownForms && !m_waitsForForms) {
        SDL_SetWindowSize(m_window, m_shown.w, m_shown.h);
        SDL_SetWindowPosition(m_window, m_shown.x, m_shown.y);
    } else {
        SDL_SetWindowSize(m_window, m_desktopMode.width, m_desktopMode.height);
        SDL_SetWindowPosition(m_window, 0, 0);
    }
    return windowed;
}

void SdlWindow::setFrameSize(int width, int height) {
    m_frameWidth = width;
    m_frameHeight = height;
    m_shown = {0, 0, width, height};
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
    if (m_shown.w <= 0 || m_shown.h <= 0) {
        return;
    }
    SDL_WarpMouseInWindow(m_window, (xPixels - m_shown.x) * width / m_shown.w,
                          (yPixels - m_shown.y) * height / m_shown.h);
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
