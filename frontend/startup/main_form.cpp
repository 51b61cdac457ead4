#include "frontend/startup/main_form.h"

#include "frontend/launcher/exit_sequence.h"
#include "frontend/startup/front_end.h"
#include "frontend/startup/startup_driver.h"

namespace arv::frontend {

namespace {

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

void disableItself(ui::Timer& timer) {
    timer.setEnabled(false);
}

} // namespace

MainForm::MainForm(FrontEnd& frontEnd)
    : ui::Form(frontEnd.services.desktop, "Main"), m_frontEnd(frontEnd) {
    move(0, 0, kDesignWidth, kDesignHeight);
    setBackColour(0);
    addDesignControls();
    addTimers();
    onLoad = [this] { loadForm(); };
    onKeyDown = [this](int keyCode, int shiftMask) { keyDown(keyCode, shiftMask); };
    onResize = [this] { resized(); };
}

void MainForm::addDesignControls() {
    addControl("List1", ui::ControlKind::ListBox).setVisible(false);
    ui::Control& status = addControl("lblStatus", ui::ControlKind::Label);
    status.setVisible(false);
    status.setAutoSize(true);
    addControl("lblPath", ui::ControlKind::Label).setVisible(false);
}

void MainForm::addTimers() {
    for (const TimerDesign& design : kTimers) {
        addTimer(design.name, design.interval, false);
    }
    ui::Timer& timer1 = timer("Timer1");
    timer1.onTick = [this] { runStartupDriver(m_frontEnd); };
    ui::Timer& killMouse = timer("timKillMouse");
    killMouse.onTick = [this, &killMouse] {
        setMousePointer(ui::MousePointer::Custom);
        disableItself(killMouse);
    };
    ui::Timer& disableStatus = timer("timDisableStatus");
    disableStatus.onTick = [this, &disableStatus] {
        control("lblStatus").setVisible(false);
        disableItself(disableStatus);
    };
    ui::Timer& lock = timer("timLock");
    lock.onTick = [this, &lock] {
        m_frontEnd.blanker.hide();
        setEnabled(true);
        disableItself(lock);
    };
}

// Timers that run from the start are enabled when the form loads, as a designed form's are.
void MainForm::loadForm() {
    for (const TimerDesign& design : kTimers) {
        timer(design.name).setEnabled(design.enabledAtLoad);
    }
    // FIXME: the 3D viewer gets its movie here once the previews exist.
    timer("Timer1").setEnabled(true);
    setMousePointer(ui::MousePointer::Custom);
    m_frontEnd.startup.rescaleOnResize = true;
}

void MainForm::keyDown(int keyCode, int) {
    // FIXME: the rest of the browser's key table comes with the input work.
    if (keyCode == m_frontEnd.keys.exitKey) {
        exitFrontEnd(m_frontEnd);
    }
}

void MainForm::resized() {
    if (m_frontEnd.startup.rescaleOnResize) {
        m_frontEnd.resizer.ScaleControls();
    }
}

} // namespace arv::frontend
