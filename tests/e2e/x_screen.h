// The X display a program under test draws on, seen and typed on as a person would: what the
// screen shows, which windows are up, and key presses through the XTest extension.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/e2e/test_pictures.h"

struct _XDisplay;

namespace arv::test {

// A window's place on the screen, in pixels.
struct WindowBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class XScreen final {
public:
    // Null without an X display or without XTest.
    static std::unique_ptr<XScreen> open();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The screen's size in pixels.
    int width();
    int height();
    // How many pixels of the screen's middle row, sampled every 4 pixels, are light grey:
    // neither black nor white, as the empty screen's pattern is.
    int lightGreyAcrossTheMiddle();
    // Top-level windows that are mapped and viewable.
    int viewableWindows();
    // Presses and releases Enter.
    void pressEnter();
    // Presses and releases the space bar.
    void pressSpace();
    // Presses and releases the key of an X keysym.
    void pressKey(unsigned long keySym);
    // Presses or releases the key of an X keysym (XK_Up, XK_c, ...); a held key repeats as
    // the X server repeats keys.
    void holdKey(unsigned long keySym);
    void releaseKey(unsigned long keySym);
    // Moves the pointer to (x, y) of the screen.
    void pointAt(int x, int y);
    // Moves the pointer to (x, y) of the screen and clicks the left button there.
    void clickAt(int x, int y);

    // A white top-level window at (0, 0), mapped, that lives as long as this object; its id.
    unsigned long createWindow(int width, int height);
    // Destroys a window, as a screensaver dialog closing its preview box does.
    void destroyWindow(unsigned long window);
    // The colour of pixel (x, y) of a window (the root window for 0).
    Rgb pixelOf(unsigned long window, int x, int y);
    // Whether a mapped, viewable top-level window carries this title.
    bool viewableWindowNamed(const std::string& title);
    // Where the mapped, viewable top-level window with this title is; nullopt when none is.
    std::optional<WindowBox> viewableWindowBox(const std::string& title);

private:
    explicit XScreen(_XDisplay* display) : m_display(display) {}

    _XDisplay* m_display;
};

} // namespace arv::test
