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

// Only every 4th pixel of the middle row is read, so a 1024-pixel-wide screen gives 256 samples.
constexpr int kSampleStep = 4;
// Channels of 16 bits, as the colour map gives them.
constexpr int kGreyFrom = 192 * 257;
// Multiplying by 257 widens an 8-bit level to 16 bits, e.g. 192 * 257 = 49344 and 255 * 257 =
// 65535. The grey band is therefore 8-bit levels 192 to 250.
constexpr int kGreyTo = 250 * 257;
// The channels may differ by at most 8 levels in 8-bit terms, which keeps out tinted colours that
// are merely light.
constexpr int kGreyTint = 8 * 257;

// A colour counts when every channel is inside the band and the channel spread is small. For
// example, (200, 205, 198) passes with a spread of 7. (200, 215, 200) fails with a spread of 15,
// and white fails because 255 is above 250.
bool lightGrey(const XColor& colour) {
    const int red = colour.red;
    const int green = colour.green;
    const int blue = colour.blue;
    const int lowest = std::min({red, green, blue});
    const int highest = std::max({red, green, blue});
    return lowest >= kGreyFrom && highest <= kGreyTo && highest - lowest <= kGreyTint;
}

// Windows of the programs under test come and go while the test looks at them; a request about
// one that just went is answered with nothing rather than ending the test.
int ignoreXError(::Display*, XErrorEvent*) {
    return 0;
}

} // namespace

std::unique_ptr<XScreen> XScreen::open() {
    // The handler is set before the display opens; Xlib keeps one handler for the whole process,
    // so it covers every later request made through this connection.
    XSetErrorHandler(ignoreXError);
    ::Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // Without XTest, keys and pointer moves cannot be faked, so the connection is closed and
    // open() returns null just as it does when there is no display.
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        XCloseDisplay(display);
        return nullptr;
    }
    // The constructor is private, so open() is the only way to get an XScreen. The object owns the
    // connection from here on and closes it in its destructor.
    return std::unique_ptr<XScreen>(new XScreen(display));
}

XScreen::~XScreen() {
    XCloseDisplay(m_display);
}

int XScreen::width() {
    return DisplayWidth(m_display, DefaultScreen(m_display));
}

int XScreen::height() {
    return DisplayHeight(m_display, DefaultScreen(m_display));
}

// Read through the colour map, so the test holds on a pseudo-colour screen too.
int XScreen::lightGreyAcrossTheMiddle() {
    const int screen = DefaultScreen(m_display);
    const int width = DisplayWidth(m_display, screen);
    const int height = DisplayHeight(m_display, screen);
    // Only one full-width row is fetched, at height / 2; on a 768-pixel-high screen that is row
    // 384.
    XImage* row = XGetImage(m_display, RootWindow(m_display, screen), 0, height / 2,
                            static_cast<unsigned>(width), 1, AllPlanes, ZPixmap);
    // When the row cannot be read, the count is 0, the same as a screen with no grey.
    if (!row) {
        return 0;
    }
    int grey = 0;
    for (int x = 0; x < width; x += kSampleStep) {
        XColor colour{};
        colour.pixel = XGetPixel(row, x, 0);
        // The raw pixel value becomes 16-bit RGB through the default colour map, so the same
        // thresholds apply whatever the screen's visual.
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
    // XQueryTree returns only the root's direct children, so only top-level windows are counted. A
    // failed query counts as 0.
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return 0;
    }
    int viewable = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // A window that vanished after the query fails XGetWindowAttributes, because the error
        // handler swallows the error, and is simply not counted.
        if (XGetWindowAttributes(m_display, children[i], &attributes) &&
            attributes.map_state == IsViewable) {
            ++viewable;
        }
    }
    // The child list comes from Xlib and is released with XFree once counting is done.
    XFree(children);
    return viewable;
}

void XScreen::pressEnter() {
    pressKey(XK_Return);
}

void XScreen::pressSpace() {
    pressKey(XK_space);
}

void XScreen::pressKey(unsigned long keySym) {
    holdKey(keySym);
    releaseKey(keySym);
}

void XScreen::holdKey(unsigned long keySym) {
    // The keysym is turned into a keycode through the server's current keyboard mapping.
    // CurrentTime sends the event with no delay.
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keySym), True, CurrentTime);
    // Flushing sends the event now instead of leaving it in Xlib's output buffer, where the
    // program under test would not receive it.
    XFlush(m_display);
}

void XScreen::releaseKey(unsigned long keySym) {
    XTestFakeKeyEvent(m_display, XKeysymToKeycode(m_display, keySym), False, CurrentTime);
    XFlush(m_display);
}

void XScreen::pointAt(int x, int y) {
    // The coordinates are absolute on the default screen, not relative to any window.
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
    XFlush(m_display);
}

void XScreen::clickAt(int x, int y) {
    pointAt(x, y);
    // The pointer is moved first so that the press lands at (x, y). The single flush sends the
    // motion, the press and the release in that order.
    XTestFakeButtonEvent(m_display, Button1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, Button1, False, CurrentTime);
    XFlush(m_display);
}

unsigned long XScreen::createWindow(int width, int height) {
    const int screen = DefaultScreen(m_display);
    const ::Window window =
        XCreateSimpleWindow(m_display, RootWindow(m_display, screen), 0, 0,
                            static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                            BlackPixel(m_display, screen), WhitePixel(m_display, screen));
    XMapWindow(m_display, window);
    // XSync waits until the server has handled the create and the map, so a check made right after
    // sees the window.
    XSync(m_display, False);
    return window;
}

void XScreen::destroyWindow(unsigned long window) {
    XDestroyWindow(m_display, window);
    // Syncing makes the window gone on the server before the caller carries on.
    XSync(m_display, False);
}

Rgb XScreen::pixelOf(unsigned long window, int x, int y) {
    const int screen = DefaultScreen(m_display);
    // A window id of 0 selects the root window; x and y are relative to whichever window is read.
    // Only a 1x1 image is fetched.
    XImage* image = XGetImage(m_display, window ? window : RootWindow(m_display, screen), x, y, 1,
                              1, AllPlanes, ZPixmap);
    if (!image) {
        // A failed read returns a default-constructed Rgb.
        return {};
    }
    XColor colour{};
    // The pixel value is taken out before the image is destroyed, and only then looked up in the
    // colour map.
    colour.pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    XQueryColor(m_display, DefaultColormap(m_display, screen), &colour);
    // Shifting right by 8 keeps the top byte of each 16-bit channel, e.g. 49344 >> 8 = 192.
    return {static_cast<std::uint8_t>(colour.red >> 8),
            static_cast<std::uint8_t>(colour.green >> 8),
            static_cast<std::uint8_t>(colour.blue >> 8)};
}

bool XScreen::viewableWindowNamed(const std::string& title) {
    return viewableWindowBox(title).has_value();
}

std::optional<WindowBox> XScreen::viewableWindowBox(const std::string& title) {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count)) {
        return std::nullopt;
    }
    std::optional<WindowBox> found;
    // The loop stops at the first match. XQueryTree lists children bottom first, so when two
    // windows share a title, the lower one in stacking order wins.
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        char* name = nullptr;
        int x = 0;
        int y = 0;
        ::Window child = 0;
        // The tests short-circuit in order, so the name is fetched only for viewable windows, and
        // the title must match exactly. The box's origin is (0, 0) of the window translated into
        // root coordinates, not attributes.x and attributes.y.
        if (XGetWindowAttributes(m_display, children[i], &attributes) &&
            attributes.map_state == IsViewable && XFetchName(m_display, children[i], &name) &&
            name && title == name &&
            XTranslateCoordinates(m_display, children[i], root, 0, 0, &x, &y, &child)) {
            found = WindowBox{x, y, attributes.width, attributes.height};
        }
        // The fetched name is freed whether or not it matched, so windows that are skipped do not
        // leak their titles.
        if (name) {
            XFree(name);
        }
    }
    XFree(children);
    return found;
}

} // namespace arv::test
