// Clicks and drags on the list slots, turned into highlight moves, launches and scrolling
// that never runs out.
#include "frontend/browser/list_mouse.h"

#include "frontend/browser/browser_input.h"
#include "frontend/browser/navigation.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

using Slot = ListMouse::Slot;
using ScrollMode = ListMouse::ScrollMode;

constexpr ui::Milliseconds kScrollIntervalAtRest = 100;
// The pointer wraps this close to the form's left and right edges, in pixels.
constexpr double kWrapMargin = 30;

// The right mouse button picks the page mode and its timer `timscroller`; any other button picks
// the row mode and `timscroller2`.
ui::Timer& timerFor(const MainForm& main, ScrollMode mode) {
    return mode == ScrollMode::Page ? main.timscroller() : main.timscroller2();
}

// A press starts a stopped timer and stops a running one, so a second press before the release
// ends the scrolling it began.
void toggle(ui::Timer& timer) {
    timer.setEnabled(!timer.enabled());
}

} // namespace

// Each scroll timer's tick runs one step of its own mode, so scrolling goes on for as long as
// slotDown has left that timer enabled.
ListMouse::ListMouse(const Collaborators& with)
    : m_browserInput(with.browserInput), m_display(with.display),
      m_highlightHold(with.highlightHold), m_listPage(with.listPage), m_loop(with.loop),
      m_main(with.main), m_navigation(with.navigation), m_settings(with.settings) {
    m_main.timscroller().onTick = [this] { InputCheck(); };
    m_main.timscroller2().onTick = [this] { InputCheck2(); };
}

// A press on a text label first stops `timScr` and flushes queued events. Then the press toggles
// the scroll timer for its button and keeps the highlight held while the button is down.
void ListMouse::slotDown(Slot slot, const ui::MouseEvent& event) {
    MainForm& main = m_main;
    if (slot == Slot::Label) {
        main.timScr().setEnabled(false);
        // What was queued before the press (a move, a paint) is handled before scrolling starts.
        m_loop.doEvents();
    }
    toggle(timerFor(main,
                    event.button == ui::MouseButton::Right ? ScrollMode::Page : ScrollMode::Row));
    m_highlightHold.holdHighlight();
}

// A release stops both scroll modes, restarts `timScr` and the pulse timer `timhigh`, and only on
// a thumbnail puts the scroll intervals back to the resting rate.
void ListMouse::slotUp(Slot slot) {
    MainForm& main = m_main;
    main.timScr().setEnabled(true);
    for (ScrollMode mode : {ScrollMode::Page, ScrollMode::Row}) {
        ui::Timer& timer = timerFor(main, mode);
        timer.setEnabled(false);
        if (slot == Slot::Thumbnail) {
            timer.setInterval(kScrollIntervalAtRest);
        }
    }
    main.timhigh().setEnabled(true);
}

// The row is reached by the slot's offset from the highlight slot: with row 40 highlighted in slot
// 5, a click on slot 7 gives row 42. A row before 0 or past the last returns with no redraw and no
// pop sound.
void ListMouse::moveToSlot(int slot) {
    const int row = m_navigation.highlightedRow() + slot - m_listPage.highlightSlot;
    if (row < 0 || row >= m_navigation.rowCount()) {
        return;
    }
    m_navigation.setHighlightedRow(row);
    m_navigation.showMove();
}

// An empty label shows no row, so it moves nothing, but the position is still noted.
void ListMouse::labelClick(int slot) {
    if (!m_main.listLabel(slot).text().empty()) {
        moveToSlot(slot);
    }
    m_browserInput.notePosition();
}

// Each handler captures the control's array index at wiring time, and a control with no index
// counts as slot 0.
void ListMouse::wireSlot(ui::Control& control, Slot slot) {
    const int index = control.index().value_or(0);
    control.onMouseDown = [this, slot](const ui::MouseEvent& event) { slotDown(slot, event); };
    control.onMouseUp = [this, slot](const ui::MouseEvent&) { slotUp(slot); };
    if (slot == Slot::Label) {
        control.onClick = [this, index] { labelClick(index); };
    } else {
        control.onClick = [this, index] { moveToSlot(index); };
    }
    control.onDblClick = [this] { m_browserInput.run(BrowserCommand::Select); };
}

// Both the real pointer and the tracked position are set, so the step's previous position becomes
// the warped one and the jump itself never counts as motion.
void ListMouse::warpPointer(double x, double y) {
    m_display.setPointerPosition(static_cast<int>(x), static_cast<int>(y));
    pointerX = x;
    pointerY = y;
}

// Each step resets its timer to the skin's scroll rate. Only the sideways direction counts, not
// the distance: a row step moves one row, and a page step moves one page and then redraws with the
// pop.
void ListMouse::scrollStep(ScrollMode mode) {
    MainForm& main = m_main;
    timerFor(main, mode).setInterval(m_settings.artWScrollRate);
    // The pointer's movements since the last step must be noted before the step reads them.
    m_loop.doEvents();
    main.setMousePointer(ui::MousePointer::Custom);
    const double x = pointerX;
    const double y = pointerY;
    // A step with no sideways motion scrolls nothing but can still warp the pointer.
    if (x != previousX) {
        const bool forward = x > previousX;
        if (mode == ScrollMode::Row && forward) {
            m_navigation.rowDownTick();
        } else if (mode == ScrollMode::Row) {
            m_navigation.rowUpTick();
        } else {
            if (forward) {
                m_navigation.gNextPage();
            } else {
                m_navigation.gPrevPage();
            }
            m_navigation.showMove();
        }
    }
    // The form width is converted from twips to pixels. On a form 1024 pixels wide, x at 994 or
    // more warps to 31 and x at 30 or less warps to 993.
    const double formWidth = main.width() / ui::kTwipsPerPixel;
    if (x >= formWidth - kWrapMargin) {
        warpPointer(kWrapMargin + 1, y);
    } else if (x <= kWrapMargin) {
        warpPointer(formWidth - kWrapMargin - 1, y);
    }
    previousX = pointerX;
    previousY = pointerY;
}

// Every control reports moves offset by its own position, so notePointer gets form coordinates.
// `ll` controls are wired as label slots and `list` controls as thumbnail slots.
void ListMouse::wireListMouse() {
    MainForm& main = m_main;
    for (const auto& control : main.controls()) {
        ui::Control* tracked = control.get();
        control->onMouseMove = [this, tracked](const ui::MouseEvent& event) {
            notePointer(tracked->left() + event.x, tracked->top() + event.y);
        };
        if (control->name() == "ll") {
            wireSlot(*control, Slot::Label);
        } else if (control->name() == "list") {
            wireSlot(*control, Slot::Thumbnail);
        }
    }
}

// The form's own position is added before dividing, which turns form twips into screen pixels, the
// same space the display's pointer uses.
void ListMouse::notePointer(double xTwips, double yTwips) {
    const MainForm& main = m_main;
    pointerX = (main.left() + xTwips) / ui::kTwipsPerPixel;
    pointerY = (main.top() + yTwips) / ui::kTwipsPerPixel;
}

void ListMouse::InputCheck() {
    scrollStep(ScrollMode::Page);
}

void ListMouse::InputCheck2() {
    scrollStep(ScrollMode::Row);
}

} // namespace arv::frontend
