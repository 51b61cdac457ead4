// The mouse on the list slots: a click moves the clicked game into the highlight, a double
// click launches it, and a button held on the list turns sideways motion into scrolling
#include "frontend/browser/list_mouse.h"

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/browser_input.h"
#include "frontend/browser/highlight_hold.h"
#include "frontend/browser/navigation.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr ui::Milliseconds kScrollIntervalAtRest = 100;
// The pointer wraps this close to the form's left and right edges, in pixels.
constexpr double kWrapMargin = 30;

enum class Slot { Label, Thumbnail };
enum class ScrollMode { Page, Row };

const char* timerFor(ScrollMode mode) {
    return mode == ScrollMode::Page ? "timscroller" : "timscroller2";
}

void toggle(ui::Timer& timer) {
    timer.setEnabled(!timer.enabled());
}

void slotDown(FrontEnd& frontEnd, Slot slot, const ui::MouseEvent& event) {
    MainForm& main = frontEnd.main;
    if (slot == Slot::Label) {
        main.timer("timScr").setEnabled(false);
        frontEnd.services.loop.doEvents();
    }
    toggle(main.timer(
        timerFor(event.button == ui::MouseButton::Right ? ScrollMode::Page : ScrollMode::Row)));
    holdHighlight(frontEnd);
}

void slotUp(FrontEnd& frontEnd, Slot slot) {
    MainForm& main = frontEnd.main;
    main.timer("timScr").setEnabled(true);
    for (ScrollMode mode : {ScrollMode::Page, ScrollMode::Row}) {
        ui::Timer& timer = main.timer(timerFor(mode));
        timer.setEnabled(false);
        if (slot == Slot::Thumbnail) {
            timer.setInterval(kScrollIntervalAtRest);
        }
    }
    main.timer("timhigh").setEnabled(true);
}

// A slot outside the list shows nothing and moves nowhere.
void moveToSlot(FrontEnd& frontEnd, int slot) {
    const int row = highlightedRow(frontEnd) + slot - frontEnd.listPage.highlightSlot;
    if (row < 0 || row >= rowCount(frontEnd)) {
        return;
    }
    setHighlightedRow(frontEnd, row);
    showMove(frontEnd);
}

void labelClick(FrontEnd& frontEnd, int slot) {
    if (!frontEnd.main.control("ll", slot).text().empty()) {
        moveToSlot(frontEnd, slot);
    }
    notePosition(frontEnd);
}

void wireSlot(FrontEnd& frontEnd, ui::Control& control, Slot slot) {
    const int index = control.index().value_or(0);
    control.onMouseDown = [&frontEnd, slot](const ui::MouseEvent& event) {
        slotDown(frontEnd, slot, event);
    };
    control.onMouseUp = [&frontEnd, slot](const ui::MouseEvent&) { slotUp(frontEnd, slot); };
    if (slot == Slot::Label) {
        control.onClick = [&frontEnd, index] { labelClick(frontEnd, index); };
    } else {
        control.onClick = [&frontEnd, index] { moveToSlot(frontEnd, index); };
    }
    control.onDblClick = [&frontEnd] { callHook(frontEnd.browserHooks.runEmu); };
}

void warpPointer(FrontEnd& frontEnd, double x, double y) {
    frontEnd.services.display.setPointerPosition(static_cast<int>(x), static_cast<int>(y));
    frontEnd.listMouse.pointerX = x;
    frontEnd.listMouse.pointerY = y;
}

// Sideways motion since the last step scrolls; at an edge the pointer jumps to the other
// side so the motion can go on.
void scrollStep(FrontEnd& frontEnd, ScrollMode mode) {
    MainForm& main = frontEnd.main;
    main.timer(timerFor(mode)).setInterval(frontEnd.settings.artWScrollRate);
    frontEnd.services.loop.doEvents();
    main.setMousePointer(ui::MousePointer::Custom);
    ListMouse& mouse = frontEnd.listMouse;
    const double x = mouse.pointerX;
    const double y = mouse.pointerY;
    if (x != mouse.previousX) {
        const bool forward = x > mouse.previousX;
        if (mode == ScrollMode::Row && forward) {
            rowDownTick(frontEnd);
        } else if (mode == ScrollMode::Row) {
            rowUpTick(frontEnd);
        } else {
            if (forward) {
                gNextPage(frontEnd);
            } else {
                gPrevPage(frontEnd);
            }
            showMove(frontEnd);
        }
    }
    const double formWidth = main.width() / ui::kTwipsPerPixel;
    if (x >= formWidth - kWrapMargin) {
        warpPointer(frontEnd, kWrapMargin + 1, y);
    } else if (x <= kWrapMargin) {
        warpPointer(frontEnd, formWidth - kWrapMargin - 1, y);
    }
    mouse.previousX = mouse.pointerX;
    mouse.previousY = mouse.pointerY;
}

} // namespace

void wireListMouse(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    for (const auto& control : main.controls()) {
        ui::Control* tracked = control.get();
        control->onMouseMove = [&frontEnd, tracked](const ui::MouseEvent& event) {
            notePointer(frontEnd, tracked->left() + event.x, tracked->top() + event.y);
        };
        if (control->name() == "ll") {
            wireSlot(frontEnd, *control, Slot::Label);
        } else if (control->name() == "list") {
            wireSlot(frontEnd, *control, Slot::Thumbnail);
        }
    }
}

void notePointer(FrontEnd& frontEnd, double xTwips, double yTwips) {
    const MainForm& main = frontEnd.main;
    frontEnd.listMouse.pointerX = (main.left() + xTwips) / ui::kTwipsPerPixel;
    frontEnd.listMouse.pointerY = (main.top() + yTwips) / ui::kTwipsPerPixel;
}

void InputCheck(FrontEnd& frontEnd) {
    scrollStep(frontEnd, ScrollMode::Page);
}

void InputCheck2(FrontEnd& frontEnd) {
    scrollStep(frontEnd, ScrollMode::Row);
}

} // namespace arv::frontend
