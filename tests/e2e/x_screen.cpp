// The X display a program under test draws on, seen and typed on as a person would: what the
// screen shows, which windows are up, and key presses through the XTest extension.
#include "tests/e2e/x_screen.h"

#include <algorithm>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace arv::test {

namespace {

constexpr int kSampleStep = 4;
// Channels of 16 bits, as the colour map gives them.
constexpr int kGreyFrom = 192 * 257;
constexpr int kGreyTo = 250 * 257;
constexpr int kGreyTint = 8 * 257;

bool lightGrey(const XColor& colour) {
    const int red = colour.red;
    const int green = colour.green;
    const int blue = colour.blue;
    const int lowest = std::min({red, green, blue});
    const int highest = std::max({red, green, blue});
    return lowest >= kGreyFrom && highest <= kGreyTo && highest - lowest <= kGreyTint;
}

} // namespace

std::unique_ptr<XScreen> XScreen::open() {
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XScreen>(new XScreen(display));
}

XScreen::~XScreen() {
    XCloseDisplay(m_display);
}

// Read through the colour map, so the test holds on a pseudo-colour screen too.
int XScreen::lightGreyAcrossTheMiddle() {
    const int screen = DefaultScreen(m_display);
    const int width = DisplayWidth(m_display, screen);
    const int height = DisplayHeight(m_display, screen);
    XImage* row = XGetImage(m_display, RootWindow(m_display, screen), 0, height / 2,
                            static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    if (!row) {
        return 0;
    }
    int grey = 0;
    for (int x = 0; x < width; x += kSampleStep) {
        XColor colour{};
        colour.pixel = XGetPixel(row, x, 0);
        XQueryColor(m_display, DefaultColormap(m_display, screen), &colour);
        if (lightGrey(colour)) {
            ++grey;
        }
    }
    XDestroyImage(row);
    return grey;
}

int XScreen::viewableWindows() {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return 0;
    }
    int viewable = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(m_display, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            ++viewable;
        }
    }
    XFree(children);
    return viewable;
}

void XScreen::pressEnter() {
    const KeyCode code = XKeysymToKeycode(m_display, XK_Return);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XFlush(m_display);
}

} // namespace arv::test
