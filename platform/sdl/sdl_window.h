// The program's one window and its screen: the frame size programs draw at, full-screen
// modes, the taskbar, the pointer, and stepping aside for another program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/ui/desktop.h"
#include "platform/ui/display.h"

namespace arv::sdl {

class SdlWindow final : public ui::Display {
public:
    // A borderless window over the whole desktop, or over the forms shown once they are drawn;
    // nullptr and `error` when SDL's video subsystem (already initialised by the caller)
    // cannot make one.
    static std::unique_ptr<SdlWindow> create(ui::Desktop& desktop, const std::string& title,
                                             ui::WindowExtent extent, std::string* error = nullptr);
    // Draws in another program's X11 window, at its size; nullptr and `error` when there is
    // no such window.
    static std::unique_ptr<SdlWindow> createInside(ui::Desktop& desktop, std::uint64_t window,
                                                   std::string* error = nullptr);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return m_window; }
    SDL_Renderer* renderer() const { return m_renderer; }
    // The size programs see, in pixels; the frame is stretched over the window when a mode
    // the display does not offer was asked for.
    int frameWidth() const { return m_frameWidth; }
    int frameHeight() const { return m_frameHeight; }
    // The part of the frame the window shows: all of it, unless the window covers only the
    // forms shown.
    const SDL_Rect& shownArea() const { return m_shown; }
    // A window position (mouse event) in frame pixels.
    SDL_FPoint toFrame(int x, int y) const;
    // Called before each frame is drawn: a window that covers only the forms shown follows
    // them, and appears with the first frame. The desktop's screen stays the whole display,
    // so forms keep the places they have on it.
    void fitToForms(const ui::Desktop& desktop);
    // Whether the other program's window it draws in has been destroyed; never for a window
    // of its own.
    bool windowGone() const;
    // Hides the pointer over forms that ask for a custom or no pointer.
    void updatePointer(const ui::Desktop& desktop);

    ui::DisplayMode desktopMode() override { return m_desktopMode; }
    bool changeMode(const ui::DisplayMode& mode) override;
    void hideTaskbar() override;
    void showTaskbar() override;
    void setPointerPosition(int xPixels, int yPixels) override;
    void yieldScreen() override;
    void reclaimScreen() override;

private:
    SdlWindow(ui::Desktop& desktop, SDL_Window* window, SDL_Renderer* renderer,
              const ui::DisplayMode& desktopMode,
              ui::WindowExtent extent = ui::WindowExtent::WholeScreen);
    bool applyWindowState();
    void setFrameSize(int width, int height);

    ui::Desktop& m_desktop;
    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    ui::DisplayMode m_desktopMode;
    int m_frameWidth;
    int m_frameHeight;
    ui::WindowExtent m_extent;
    SDL_Rect m_shown;
    // A window over the forms stays hidden until it knows where they are.
    bool m_waitsForForms;
    bool m_modeChanged = false;
    // The mode asked for is not the desktop's own, so the display really switches.
    bool m_modeSwitches = false;
    bool m_taskbarHidden = false;
    SDL_Cursor* m_arrow = nullptr;
    SDL_Cursor* m_blank = nullptr;
    bool m_pointerHidden = false;
};

} // namespace arv::sdl
