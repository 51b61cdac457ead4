// A display that keeps the desktop's screen size in step with the mode it is in, whichever
// backend does the switching, so maximised forms and pointer positions follow a mode change,
// and that places the pointer where the program's turned picture shows it.
#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/display.h"

namespace arv::ui {

class ScreenTrackingDisplay final : public Display {
public:
    ScreenTrackingDisplay(Display& display, Desktop& desktop)
        : m_display(display), m_desktop(desktop) {}

    DisplayMode desktopMode() override { return m_display.desktopMode(); }
    bool changeMode(const DisplayMode& mode) override {
        if (!m_display.changeMode(mode)) {
            return false;
        }
        m_desktop.setScreenSize(mode.width, mode.height);
        return true;
    }
    void hideTaskbar() override { m_display.hideTaskbar(); }
    void showTaskbar() override { m_display.showTaskbar(); }
    // The program places the pointer on its own picture, which may be turned on the screen.
    void setPointerPosition(int xPixels, int yPixels) override {
        const PixelPoint at =
            m_desktop.toScreenPixels({static_cast<double>(xPixels), static_cast<double>(yPixels)});
        m_display.setPointerPosition(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    void yieldScreen() override { m_display.yieldScreen(); }
    void reclaimScreen() override { m_display.reclaimScreen(); }

private:
    Display& m_display;
    Desktop& m_desktop;
};

} // namespace arv::ui
