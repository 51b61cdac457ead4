// The browser form's activation, focus, pointer and path-label events.
#include "frontend/browser/browser_window.h"

#include "frontend/browser/list_mouse.h"
#include "frontend/browser/navigation.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// The keep-focus timer is set back to this interval on every tick, so it fires again after 1
// millisecond for as long as it is enabled.
constexpr ui::Milliseconds kKeepFocusInterval = 1;

} // namespace

BrowserWindow::BrowserWindow(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_browsing(with.browsing),
      m_highlightHold(with.highlightHold), m_listMouse(with.listMouse), m_listPage(with.listPage),
      m_main(with.main), m_navigation(with.navigation) {
    // The handlers given here and the tick below capture `this`, so this object must outlive the
    // form's use of them.
    wireBrowserWindow();
    m_main.timkeepfocus().onTick = [this] { keepFocusTick(); };
}

void BrowserWindow::setTimer(const char* name, bool enabled) {
    m_main.timer(name).setEnabled(enabled);
}

// Clearing `pulseStep` makes the next pulse start from its first step; the custom pointer is shown
// until the mouse moves.
void BrowserWindow::activated() {
    setTimer("timjoy", true);
    m_browsing.launchBusy = false;
    setTimer("timScr", true);
    m_listPage.pulseStep = 0;
    m_main.setMousePointer(ui::MousePointer::Custom);
    setTimer("timhigh", true);
}

void BrowserWindow::deactivated() {
    setTimer("timScr", false);
    // The countdown is refilled to the whole delay, so after the form comes back the screensaver
    // waits the full delay again.
    m_bookKeeping.idleCountdown = m_bookKeeping.idleDelay;
    m_browsing.launchBusy = true;
    setTimer("timjoy", false);
    setTimer("timhigh", false);
}

// Focus restarts the idle count and the pulse but not `timjoy`; only activation starts the
// joystick poll.
void BrowserWindow::gotFocus() {
    setTimer("timScr", true);
    m_bookKeeping.idleCountdown = m_bookKeeping.idleDelay;
    m_browsing.launchBusy = false;
    setTimer("timhigh", true);
}

// Losing focus leaves `timScr` and `timjoy` running; only the pulse and the keep-focus timer stop.
void BrowserWindow::lostFocus() {
    setTimer("timhigh", false);
    setTimer("timkeepfocus", false);
}

// Each move shows the default pointer and re-enables `timKillMouse`, so the pointer stays visible
// while the mouse keeps moving.
void BrowserWindow::mouseMoved(const ui::MouseEvent& event) {
    m_listMouse.notePointer(event.x, event.y);
    m_main.setMousePointer(ui::MousePointer::Default);
    setTimer("timKillMouse", true);
}

void BrowserWindow::mouseUp() {
    // Only a shown video keeps the pulse off here; a visible 3D viewer does not.
    m_highlightHold.resumePulse(PreviewCheck::Video);
    setTimer("timKillMouse", true);
}

void BrowserWindow::pathDown(const ui::MouseEvent& event) {
    // The mask must equal Ctrl alone: Ctrl+Shift gives a mask other than `kCtrlMask`, so it goes
    // to the next path, as a plain click does.
    if (event.shiftMask == ui::kCtrlMask) {
        m_navigation.gPrevPath();
    } else {
        m_navigation.gNextPath();
    }
}

void BrowserWindow::wireBrowserWindow() {
    MainForm& main = m_main;
    main.onActivate = [this] { activated(); };
    main.onDeactivate = [this] { deactivated(); };
    main.onGotFocus = [this] { gotFocus(); };
    main.onLostFocus = [this] { lostFocus(); };
    main.onMouseMove = [this](const ui::MouseEvent& event) { mouseMoved(event); };
    main.onMouseUp = [this](const ui::MouseEvent&) { mouseUp(); };
    main.pathLabel().onMouseDown = [this](const ui::MouseEvent& event) { pathDown(event); };
}

// The browser takes every key before its controls, so the focus is kept as long as the form
// is active; the timer only keeps its fast rate.
void BrowserWindow::keepFocusTick() {
    // The interval is set again on each tick, so whatever it was before the first tick, the timer
    // keeps its fast rate afterwards.
    m_main.timkeepfocus().setInterval(kKeepFocusInterval);
    m_main.giveFocusToBrowser();
}

} // namespace arv::frontend
