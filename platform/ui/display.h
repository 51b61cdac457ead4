// The screen itself: the desktop's mode, the program's own full-screen mode, the taskbar
// and the mouse pointer.
#pragma once

namespace arv::ui {

struct DisplayMode {
    int width = 0; // pixels
    int height = 0;
    int bitsPerPixel = 0;
    int refreshRate = 0; // Hz
    friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

// How much of the screen a program's own window covers: all of it, or only the forms it shows
// (a dialog program), at the place they have on the screen.
enum class WindowExtent { WholeScreen, ShownForms };

class Display {
public:
    virtual ~Display() = default;
    // The mode the desktop had when the program started.
    virtual DisplayMode desktopMode() = 0;
    // Makes the program's window full screen in this mode; bits and refresh are used where
    // the display offers them. False when the mode could not be set.
    virtual bool changeMode(const DisplayMode& mode) = 0;
    // Panels and taskbars; a full-screen window covers them on most desktops.
    virtual void hideTaskbar() = 0;
    virtual void showTaskbar() = 0;
    virtual void setPointerPosition(int xPixels, int yPixels) = 0;
    // Steps aside while another program has the screen, and takes it back afterwards.
    virtual void yieldScreen() = 0;
    virtual void reclaimScreen() = 0;
};

} // namespace arv::ui
