// The browser form's own events: activation and focus, which start and stop the idle count,
// the joystick and the pulse; the pointer, hidden while the mouse rests; and the path label,
#include "frontend/browser/browser_window.h"

#include "frontend/browser/highlight_hold.h"
#include "frontend/browser/list_mouse.h"
#include "frontend/browser/navigation.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr ui::Milliseconds kKeepFocusInterval = 1;

void setTimer(FrontEnd& frontEnd, const char* name, bool enabled) {
    frontEnd.main.timer(name).setEnabled(enabled);
}

// The joystick is polled whenever the browser is active, for the whole run. The slots get
// their mouse handlers here, after any page layout that rebuilt them.
void activated(FrontEnd& frontEnd) {
    setTimer(frontEnd, "timjoy", true);
    frontEnd.launchBusy = false;
    setTimer(frontEnd, "timScr", true);
    frontEnd.listPage.pulseStep = 0;
    frontEnd.main.setMousePointer(ui::MousePointer::Custom);
    setTimer(frontEnd, "timhigh", true);
}

void deactivated(FrontEnd& frontEnd) {
    setTimer(frontEnd, "timScr", false);
    frontEnd.bookKeeping.idleCountdown = frontEnd.bookKeeping.idleDelay;
    frontEnd.launchBusy = true;
    setTimer(frontEnd, "timjoy", false);
    setTimer(frontEnd, "timhigh", false);
}

void gotFocus(FrontEnd& frontEnd) {
    setTimer(frontEnd, "timScr", true);
    frontEnd.bookKeeping.idleCountdown = frontEnd.bookKeeping.idleDelay;
    frontEnd.launchBusy = false;
    setTimer(frontEnd, "timhigh", true);
}

void lostFocus(FrontEnd& frontEnd) {
    setTimer(frontEnd, "timhigh", false);
    setTimer(frontEnd, "timkeepfocus", false);
}

void mouseMoved(FrontEnd& frontEnd, const ui::MouseEvent& event) {
    notePointer(frontEnd, event.x, event.y);
    frontEnd.main.setMousePointer(ui::MousePointer::Default);
    setTimer(frontEnd, "timKillMouse", true);
}

void mouseUp(FrontEnd& frontEnd) {
    resumePulse(frontEnd, PreviewCheck::Video);
    setTimer(frontEnd, "timKillMouse", true);
}

void pathDown(FrontEnd& frontEnd, const ui::MouseEvent& event) {
    if (event.shiftMask == ui::kCtrlMask) {
        gPrevPath(frontEnd);
    } else {
        gNextPath(frontEnd);
    }
}

} // namespace

void wireBrowserWindow(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.onActivate = [&frontEnd] { activated(frontEnd); };
    main.onDeactivate = [&frontEnd] { deactivated(frontEnd); };
    main.onGotFocus = [&frontEnd] { gotFocus(frontEnd); };
    main.onLostFocus = [&frontEnd] { lostFocus(frontEnd); };
    main.onMouseMove = [&frontEnd](const ui::MouseEvent& event) { mouseMoved(frontEnd, event); };
    main.onMouseUp = [&frontEnd](const ui::MouseEvent&) { mouseUp(frontEnd); };
    main.control("lblPath").onMouseDown = [&frontEnd](const ui::MouseEvent& event) {
        pathDown(frontEnd, event);
    };
}

// The browser takes every key before its controls, so the focus is kept as long as the form
// is active; the timer only keeps its fast rate.
void keepFocusTick(FrontEnd& frontEnd) {
    frontEnd.main.timer("timkeepfocus").setInterval(kKeepFocusInterval);
}

} // namespace arv::frontend
