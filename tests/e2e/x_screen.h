// The X display a program under test draws on, seen and typed on as a person would: what the
// screen shows, which windows are up, and key presses through the XTest extension.
#pragma once

#include <memory>

struct _XDisplay;

namespace arv::test {

class XScreen final {
public:
    // Null without an X display or without XTest.
    static std::unique_ptr<XScreen> open();
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // How many pixels of the screen's middle row, sampled every 4 pixels, are light grey:
    // neither black nor white, as the empty screen's pattern is.
    int lightGreyAcrossTheMiddle();
    // Top-level windows that are mapped and viewable.
    int viewableWindows();
    // Presses and releases Enter.
    void pressEnter();

private:
    explicit XScreen(_XDisplay* display) : m_display(display) {}

    _XDisplay* m_display;
};

} // namespace arv::test
