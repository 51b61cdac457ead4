// The parse reports every game; the labels change and pending events are processed a few
// times a second, so drawing never slows the parse down.
#include "generator/listtest_form.h"

#include <cmath>

#include "generator/generator_paths.h"

namespace arv::generator {

namespace {

// The interactive window's size in twips; arrangeInteractive centres a window of exactly this size
// on the screen.
constexpr ui::Twips kDesignWidth = 6432;
constexpr ui::Twips kDesignHeight = 3600;
// showGame redraws at most once per 250 ms, so during a fast parse most games are never drawn and
// the labels keep the last one that was.
constexpr ui::Milliseconds kDrawInterval = 250;
// Timer1 is created disabled; only arrangeUnattended enables it, and its first tick disables it
// again before calling onAutoStart.
constexpr ui::Milliseconds kTimer1Interval = 2;
constexpr int kEnterKey = 13;
// The horizontal space placeProgress leaves between the right edge of lStatus and the left edge of
// lProgress.
constexpr ui::Twips kProgressGap = 240;
constexpr ui::Colour kWindowColour = ui::rgb(212, 208, 200);
constexpr ui::Colour kWhite = ui::rgb(255, 255, 255);
constexpr ui::Colour kBlack = 0;

struct LabelPlace {
    const char* name;
    ui::Twips top;
};

// The labels of the game being parsed, top to bottom.
constexpr LabelPlace kGameLabels[] = {
    {"lrom", 240},     {"lDesc", 480},   {"lYear", 720},   {"LManu", 960},
    {"LClone", 1200},  {"LEmu", 1440},   {"lCat", 1680},   {"lVer", 1920},
    {"LDriver", 2280}, {"LVideo", 2520}, {"LInput", 2760},
};

// Label names are matched exactly as written in kGameLabels, mixed case included; any name not
// matched, "LInput" among them, falls through to record.input.
const std::string& fieldForLabel(const GameRecord& record, std::string_view label) {
    if (label == "lrom") {
        return record.romName;
    }
    if (label == "lDesc") {
        return record.description;
    }
    if (label == "lYear") {
        return record.year;
    }
    if (label == "LManu") {
        return record.manufacturer;
    }
    if (label == "LClone") {
        return record.cloneOf;
    }
    if (label == "LEmu") {
        return record.emulator;
    }
    if (label == "lCat") {
        return record.category;
    }
    if (label == "lVer") {
        return record.verAdded;
    }
    if (label == "LDriver") {
        return record.driverStatus;
    }
    if (label == "LVideo") {
        return record.video;
    }
    return record.input;
}

} // namespace

ListtestForm::ListtestForm(ui::EventLoop& loop, FileSystem& fs, std::string generatorFolder)
    : ui::Form(loop.desktop(), "listtest"), m_loop(loop), m_fs(fs),
      m_generatorFolder(std::move(generatorFolder)),
      m_Timer1(addTimer("Timer1", kTimer1Interval, false)) {
    // No handler is attached to File1 here; it only shows the .dat files that refreshFileList puts
    // into it.
    addControl("File1", ui::ControlKind::ListBox).move(120, 240, 5772, 2760);
    addLabels();
    ui::Control& command1 = addControl("Command1", ui::ControlKind::Button);
    command1.move(120, 3120, 1212, 372);
    command1.setText("&Generate List");
    ui::Control& emulaxian = addControl("Emulaxian", ui::ControlKind::CheckBox);
    emulaxian.setText("Emulaxian Format");
    emulaxian.setLeft(1440);
    emulaxian.setTop(3000);
    emulaxian.setVisible(false);
    // With onGenerate unset, a click or Enter does nothing.
    command1.onClick = [this] {
        if (onGenerate) {
            onGenerate();
        }
    };
    onKeyDown = [this](int keyCode, int) {
        // Enter starts a run only while Command1 is visible, so it is ignored after
        // arrangeUnattended has hidden the button.
        if (keyCode == kEnterKey && control("Command1").visible() && onGenerate) {
            onGenerate();
        }
    };
    m_Timer1.onTick = [this] {
        // Disabling the timer first makes this tick the only one, so onAutoStart runs once per
        // arrangement.
        m_Timer1.setEnabled(false);
        if (onAutoStart) {
            onAutoStart();
        }
    };
}

void ListtestForm::addLabels() {
    for (const LabelPlace& place : kGameLabels) {
        addLabel(place.name, place.top);
    }
    // lStatus and lProgress start at the same place; placeProgress then moves lProgress to the
    // right of the status text.
    addLabel("lStatus", 3120, 1440);
    addLabel("lProgress", 3120, 1440);
}

void ListtestForm::addLabel(const char* name, ui::Twips top, ui::Twips left) {
    ui::Control& label = addControl(name, ui::ControlKind::Label);
    label.setFont({"Arial Unicode MS", 12, false});
    label.setOpaque(false);
    // Labels size themselves to their text, which is what lets placeProgress read the status width
    // after each setText.
    label.setAutoSize(true);
    label.setLeft(left);
    label.setTop(top);
}

void ListtestForm::arrange(WindowMode mode) {
    if (mode == WindowMode::Unattended) {
        arrangeUnattended();
    } else {
        arrangeInteractive();
    }
}

void ListtestForm::arrangeInteractive() {
    // The screen size is converted from pixels to twips so it can be compared with the design
    // size.
    const ui::Twips screenWidth = desktop().screenWidthPixels() * ui::kTwipsPerPixel;
    const ui::Twips screenHeight = desktop().screenHeightPixels() * ui::kTwipsPerPixel;
    // The window is centred and clamped at 0, so a screen smaller than the design puts it at the
    // top left; a 15360-twip-wide screen gives left (15360 - 6432) / 2 = 4464.
    move(std::max(0.0, std::floor((screenWidth - kDesignWidth) / 2)),
         std::max(0.0, std::floor((screenHeight - kDesignHeight) / 2)), kDesignWidth,
         kDesignHeight);
    setBackColour(kWindowColour);
    setCaption("These Files Will Be Added To The Master List");
    refreshFileList();
}

void ListtestForm::arrangeUnattended() {
    // Unattended, the labels become white on a black full-screen window, and the controls a person
    // would use are hidden.
    coverScreen();
    setBackColour(kBlack);
    for (const auto& control : controls()) {
        if (control->kind() == ui::ControlKind::Label) {
            control->setForeColour(kWhite);
        }
    }
    control("Command1").setVisible(false);
    control("File1").setVisible(false);
    control("Emulaxian").setVisible(false);
    m_Timer1.setEnabled(true);
}

void ListtestForm::setCaption(std::string_view text) {
    // The caption is only stored here and read back through caption().
    m_caption = text;
}

void ListtestForm::setStatus(std::string_view text) {
    control("lStatus").setText(std::string(text));
    // Clearing lProgress keeps the percentage from the previous phase from showing beside the new
    // status.
    control("lProgress").setText("");
    placeProgress();
    // Events are pumped here because a long run does not otherwise return to the loop, so the
    // window would neither redraw nor take input.
    processEvents();
}

void ListtestForm::showGame(const GameRecord& record, double progress) {
    const ui::Milliseconds now = m_loop.clock().now();
    // The first call always draws because m_lastDrawn is still empty; with the last draw at 1000
    // ms, a call at 1200 is skipped and one at 1250 draws.
    if (m_lastDrawn && now - *m_lastDrawn < kDrawInterval) {
        return;
    }
    m_lastDrawn = now;
    for (const LabelPlace& place : kGameLabels) {
        control(place.name).setText(fieldForLabel(record, place.name));
    }
    // Progress runs from 0 to 1 and is truncated, not rounded: 0.427 shows as "42%".
    control("lProgress").setText(std::to_string(static_cast<int>(progress * 100)) + "%");
    placeProgress();
    processEvents();
}

void ListtestForm::hideFileList() {
    control("File1").setVisible(false);
}

void ListtestForm::refreshFileList() {
    ui::Control& file1 = control("File1");
    file1.clearItems();
    // The list is emptied first, then filled with the *.dat names in the order listFiles gives
    // them.
    for (std::string& name : m_fs.listFiles(datsFolder(m_generatorFolder), "*.dat")) {
        file1.addItem(std::move(name));
    }
}

// The progress follows the status text on its line.
void ListtestForm::placeProgress() {
    const ui::Control& status = control("lStatus");
    // With lStatus at left 1440 and width 2000, lProgress goes to 1440 + 2000 + 240 = 3680.
    control("lProgress").setLeft(status.left() + status.width() + kProgressGap);
}

// Lets the window draw and take input. On the real clock a loop with nothing due sleeps a
// while; an alarm a millisecond away keeps that wait from slowing the run down.
void ListtestForm::processEvents() {
    std::optional<std::uint64_t> alarm;
    if (!m_loop.clock().isVirtual()) {
        // The alarm is scheduled only on the real clock; on a virtual clock doEvents is called
        // with no alarm.
        alarm = m_loop.scheduleAt(m_loop.clock().now() + 1, [] {});
    }
    m_loop.doEvents();
    if (alarm) {
        // Cancelling afterwards removes an alarm that did not fire, so it is not left to run in a
        // later pass of the loop.
        m_loop.cancel(*alarm);
    }
}

} // namespace arv::generator
