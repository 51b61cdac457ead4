// Form `Main`: the browser. It holds the start-up driver and the timers every browsing
// subsystem runs on.
#include "frontend/startup/main_form.h"

#include <array>

#include "frontend/browser/browser_input.h"
#include "frontend/browser/browser_window.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/browser/list_mouse.h"
#include "frontend/browser/list_page.h"
#include "frontend/browser/navigation.h"
#include "frontend/launcher/screensaver_start.h"
#include "frontend/media/music.h"
#include "frontend/presentation/artwork.h"
#include "frontend/startup/front_end.h"
#include "frontend/startup/startup_driver.h"

namespace arv::frontend {

namespace {

// One row of kTimers: the timer's name, its interval, and whether loadForm leaves it running.
struct TimerDesign {
    const char* name;
    ui::Milliseconds interval;
    bool enabledAtLoad;
};

// Every timer of the browser with its design interval; the subsystems that own them give
// them their work.
constexpr TimerDesign kTimers[] = {
    {"Timer1", 10, false},
    {"timScr", 1000, false},
    {"timjoy", 75, true},
    {"timkeepfocus", 50, true},
    {"timKillMouse", 500, true},
    {"timhigh", 150, false},
    {"timhigh2", 75, false},
    {"timscroller", 100, false},
    {"timscroller2", 100, false},
    {"timUp", 5, false},
    {"timdown", 5, false},
    {"timleft", 5, false},
    {"timright", 5, false},
    {"timCheckForVid", 1000, false},
    {"timFrameskip", 300, false},
    {"timplayBg", 30, false},
    {"timPp", 5, false},
    {"timNp", 5, false},
    {"timSnow", 30, false},
    {"timkillligh", 50, false},
    {"timRotCol", 300, false},
    {"timLock", 5000, false},
    {"timDisableStatus", 300, false},
};

// Border width given to the shphigh highlight frame.
constexpr int kHighlightFrameWidth = 5;
// Captions of the lblNav labels, by index: 0 and 4 step the path, 1 and 3 the page, and 2 is blank
// with no click handler.
constexpr std::array<const char*, kArrowCount> kArrowCaptions = {"<< ", "  < ", "   ", " >  ",
                                                                 " >>"};

// Lets the one-shot timers below stop themselves after their first tick.
void disableItself(ui::Timer& timer) {
    timer.setEnabled(false);
}

} // namespace

// The steps run in this order because the zoom clicks look up controls that addDesignControls
// made, and loadForm later enables timers by the names addTimers gave them.
MainForm::MainForm(FrontEnd& frontEnd)
    : ui::Form(frontEnd.services.desktop, "Main"), m_frontEnd(frontEnd) {
    // Starts at the design size; resized() does not rescale yet, because rescaleOnResize is set
    // true only in loadForm.
    move(0, 0, kDesignWidth, kDesignHeight);
    setBackColour(0);
    addDesignControls();
    addZoomClicks();
    addTimers();
    onLoad = [this] { loadForm(); };
    onKeyDown = [this](int keyCode, int shiftMask) {
        browserKeyDown(m_frontEnd, keyCode, shiftMask);
    };
    onKeyUp = [this](int keyCode, int shiftMask) { browserKeyUp(m_frontEnd, keyCode, shiftMask); };
    onResize = [this] { resized(); };
    wireBrowserWindow(m_frontEnd);
}

void MainForm::addDesignControls() {
    // List1 stays hidden; the scene dump reads the current row from its selection.
    addHidden("List1", ui::ControlKind::ListBox);
    // Layout rectangles: the skin places them, the artwork and lists are fitted into them.
    for (const char* name :
         {"xscreen", "xcabinet", "xflyer", "xmarquee", "Shape1", "xlogo", "xtscreen", "x3dcab"}) {
        addHidden(name, ui::ControlKind::Shape);
    }
    // Index 0 makes xlist, like list and ll, the first element of an indexed control name.
    addHidden("xlist", ui::ControlKind::Shape, 0);
    addHidden("cabbgpic", ui::ControlKind::PictureBox);
    addHidden("picf", ui::ControlKind::PictureBox);
    // Placeholders, decoded and fitted once per skin.
    for (const char* name : {"sh", "tsh", "mh", "fh", "ch", "notfoundpic"}) {
        addHidden(name, ui::ControlKind::Image);
    }
    for (const char* name : {"logo", "screen", "tscreen", "marquee", "flyer", "cabinet"}) {
        addHidden(name, ui::ControlKind::Image);
    }
    addHidden("list", ui::ControlKind::Image, 0);
    ui::Control& frame = addHidden("shphigh", ui::ControlKind::Shape);
    frame.setBorderWidth(kHighlightFrameWidth);
    addControl("ll", ui::ControlKind::Label, 0);
    addControl("lblPath", ui::ControlKind::Label).setVisible(false);
    addArrows();
    // Opaque so the status text covers what lies under it; timDisableStatus hides the label again.
    ui::Control& status = addHidden("lblStatus", ui::ControlKind::Label);
    status.setOpaque(true);
}

// Creates the control already invisible and returns it so callers can set more on it.
ui::Control& MainForm::addHidden(const char* name, ui::ControlKind kind, std::optional<int> index) {
    ui::Control& control = addControl(name, kind, index);
    control.setVisible(false);
    return control;
}

void MainForm::addZoomClicks() {
    for (const char* name : {"screen", "marquee", "flyer", "cabinet"}) {
        // name points at a string literal, which lives for the whole run, so the lambda may keep
        // the pointer.
        control(name).onClick = [this, name] {
            // A name with no zoom page opens the info on page 0.
            m_frontEnd.infoPage = zoomPageFor(name).value_or(0);
            // timkeepfocus is stopped before the info opens, so keepFocusTick no longer runs.
            timer("timkeepfocus").setEnabled(false);
            callHook(m_frontEnd.browserHooks.showInfo);
        };
    }
}

void MainForm::addArrows() {
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
        ui::Control& label = addControl("lblNav", ui::ControlKind::Label, arrow);
        label.setVisible(false);
        label.setAutoSize(true);
        label.setText(kArrowCaptions[static_cast<std::size_t>(arrow)]);
    }
    // Page steps refresh the list and the cabinet art at once; the path steps do not do so here.
    control("lblNav", 0).onClick = [this] { gPrevPath(m_frontEnd); };
    control("lblNav", 1).onClick = [this] {
        gPrevPage(m_frontEnd);
        RefreshList(m_frontEnd);
        cabRefresh(m_frontEnd);
    };
    control("lblNav", 3).onClick = [this] {
        gNextPage(m_frontEnd);
        RefreshList(m_frontEnd);
        cabRefresh(m_frontEnd);
    };
    control("lblNav", 4).onClick = [this] { gNextPath(m_frontEnd); };
}

void MainForm::addTimers() {
    // Every timer is created disabled; its enabled state at load comes from loadForm.
    for (const TimerDesign& design : kTimers) {
        addTimer(design.name, design.interval, false);
    }
    ui::Timer& timer1 = timer("Timer1");
    timer1.onTick = [this] { runStartupDriver(m_frontEnd); };
    timer("timhigh").onTick = [this] { pulseHighlightTick(m_frontEnd); };
    timer("timhigh2").onTick = [this] { launchBlinkTick(m_frontEnd); };
    timer("timScr").onTick = [this] { idleTick(m_frontEnd); };
    timer("timplayBg").onTick = [this] { startMusic(m_frontEnd); };
    addInputTimers();
    ui::Timer& killMouse = timer("timKillMouse");
    // One-shot: the first tick after enabling sets the custom pointer and turns the timer off.
    killMouse.onTick = [this, &killMouse] {
        setMousePointer(ui::MousePointer::Custom);
        disableItself(killMouse);
    };
    ui::Timer& disableStatus = timer("timDisableStatus");
    // One-shot: 300 ms after enabling, the status label is hidden.
    disableStatus.onTick = [this, &disableStatus] {
        control("lblStatus").setVisible(false);
        disableItself(disableStatus);
    };
    ui::Timer& lock = timer("timLock");
    // One-shot: 5000 ms after enabling, the blanker is hidden and the Main form is enabled again.
    lock.onTick = [this, &lock] {
        m_frontEnd.blanker.hide();
        setEnabled(true);
        disableItself(lock);
    };
}

void MainForm::addInputTimers() {
    struct TimerWork {
        const char* name;
        void (*work)(FrontEnd& frontEnd);
    };
    // Each free function is stored by pointer and captured by value per timer, so each lambda
    // calls its own entry's work.
    constexpr TimerWork kWork[] = {
        {"timUp", rowUpTick},          {"timdown", rowDownTick},
        {"timleft", pageBackTick},     {"timright", pageOnTick},
        {"timPp", directoryBackTick},  {"timNp", directoryOnTick},
        {"timjoy", pollJoystick},      {"timscroller", InputCheck},
        {"timscroller2", InputCheck2}, {"timkeepfocus", keepFocusTick},
    };
    for (const TimerWork& entry : kWork) {
        timer(entry.name).onTick = [this, work = entry.work] { work(m_frontEnd); };
    }
}

// Timers that run from the start are enabled when the form loads, as a designed form's are.
void MainForm::loadForm() {
    // Resets every timer to its design state: timjoy, timkeepfocus and timKillMouse run, and all
    // others stop.
    for (const TimerDesign& design : kTimers) {
        timer(design.name).setEnabled(design.enabledAtLoad);
    }
    // FIXME: the 3D viewer gets its movie here once the previews exist.
    timer("Timer1").setEnabled(true);
    setMousePointer(ui::MousePointer::Custom);
    // From here on, resizes rescale the controls; the constructor's move and any resize before
    // load left them alone.
    m_frontEnd.startup.rescaleOnResize = true;
}

void MainForm::resized() {
    if (m_frontEnd.startup.rescaleOnResize) {
        m_frontEnd.resizer.ScaleControls();
    }
}

} // namespace arv::frontend
