// Form `Main`: the browser's controls and the timers every browsing subsystem runs on. The
// subsystems that own a timer or a click give it its work.
#include "frontend/presentation/main_form.h"

#include <array>

#include "common/call_hook.h"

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
    {"timLaunchError", 4000, false},
};

constexpr int kHighlightFrameWidth = 5;
constexpr std::array<const char*, kArrowCount> kArrowCaptions = {"<< ", "  < ", "   ", " >  ",
                                                                 " >>"};

void disableItself(ui::Timer& timer) {
    timer.setEnabled(false);
}

} // namespace

MainForm::MainForm(ui::Desktop& desktop) : ui::Form(desktop, "Main") {
    move(0, 0, kDesignWidth, kDesignHeight);
    setBackColour(0);
    addDesignControls();
    addTimers();
    onLoad = [this] { loadForm(); };
}

void MainForm::addDesignControls() {
    addHidden("List1", ui::ControlKind::ListBox);
    // Layout rectangles: the skin places them, the artwork and lists are fitted into them.
    for (const char* name :
         {"xscreen", "xcabinet", "xflyer", "xmarquee", "Shape1", "xlogo", "xtscreen", "x3dcab"}) {
        addHidden(name, ui::ControlKind::Shape);
    }
    addHidden("xlist", ui::ControlKind::Shape, 0);
    addHidden("cabbgpic", ui::ControlKind::PictureBox);
    addHidden("picf", ui::ControlKind::PictureBox);
    // The video preview over the screenshot and the turning 3D cabinet.
    addHidden("screenvideo2", ui::ControlKind::Video);
    addHidden("Sw1", ui::ControlKind::Viewer3d);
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
    addSnowShape();
    ui::Control& status = addHidden("lblStatus", ui::ControlKind::Label);
    status.setOpaque(true);
    // A long status text wraps inside the list area, in a smaller font where it must.
    status.setWordWrap(true);
    status.setFontFit(ui::FontFit::ShrinkToFit);
}

ui::Control& MainForm::addHidden(const char* name, ui::ControlKind kind, std::optional<int> index) {
    ui::Control& control = addControl(name, kind, index);
    control.setVisible(false);
    return control;
}

void MainForm::addArrows() {
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
        ui::Control& label = addControl("lblNav", ui::ControlKind::Label, arrow);
        label.setVisible(false);
        label.setAutoSize(true);
        label.setText(kArrowCaptions[static_cast<std::size_t>(arrow)]);
    }
}

void MainForm::addSnowShape() {
    ui::Control& snow = addHidden("shpSnow", ui::ControlKind::Shape, 0);
    snow.setShapeType(ui::ShapeType::Circle);
    snow.setBorderColour(ui::rgb(224, 224, 224));
    snow.setBorderWidth(3);
    snow.setBackColour(ui::rgb(255, 255, 255));
    snow.setFilled(true);
    snow.setDrawMode(ui::DrawMode::Or);
}

void MainForm::addTimers() {
    for (const TimerDesign& design : kTimers) {
        addTimer(design.name, design.interval, false);
    }
    ui::Timer& killMouse = timer("timKillMouse");
    killMouse.onTick = [this, &killMouse] {
        setMousePointer(ui::MousePointer::Custom);
        disableItself(killMouse);
    };
    ui::Timer& disableStatus = timer("timDisableStatus");
    disableStatus.onTick = [this, &disableStatus] {
        statusLabel().setVisible(false);
        disableItself(disableStatus);
    };
}

void MainForm::giveFocusToBrowser() {
    const ui::Form* active = desktop().activeForm();
    if (active == nullptr || active == this || !active->shown()) {
        setFocus();
    }
}

// Timers that run from the start are enabled when the form loads, as a designed form's are.
void MainForm::loadForm() {
    for (const TimerDesign& design : kTimers) {
        timer(design.name).setEnabled(design.enabledAtLoad);
    }
    callHook(loadViewers);
    Timer1().setEnabled(true);
    setMousePointer(ui::MousePointer::Custom);
    callHook(afterLoad);
}

} // namespace arv::frontend
