// Form `Keys`: the redefine-keys screen. It asks for the keys one after the other and stores
// each one at once, in memory and in the settings file, so a key works as soon as it is
// pressed.
#include "frontend/browser/keys_form.h"

#include <array>
#include <string>

#include "common/ignore_failure.h"
#include "frontend/presentation/flasher.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"
#include "shared/profile_file.h"

namespace arv::frontend {

namespace {

constexpr ui::Milliseconds kFlashInterval = 150;
constexpr const char* kPromptPrefix = "Press Key for ";
constexpr const char* kLineBreak = "\r\n";

struct KeyStep {
    const char* action;
    const char* shiftedAction; // nullptr: a one-line prompt
    int KeyBindings::*binding;
    const char* settingsKey;
};

// The order the keys are asked for, with what each does alone and with the shift key held;
// the last one only while the history directories are on.
constexpr std::array<KeyStep, 13> kSteps = {{
    {"Up", "Volume Up", &KeyBindings::upKey, "UiUp"},
    {"Down", "Volume Down", &KeyBindings::downKey, "uiDown"},
    {"Page Down", "Next Letter/Number", &KeyBindings::nextPageKey, "uiNext50"},
    {"Page Up", "Previous Letter/Number", &KeyBindings::prevPageKey, "uiPrev50"},
    {"Config :", nullptr, &KeyBindings::configKey, "uiConfig"},
    {"Next Path", "Next Song", &KeyBindings::nextPathKey, "uiNextPath"},
    {"Previous Path", "Previous Song", &KeyBindings::prevPathKey, "uiPreviousPath"},
    {"Select/Start", "Random Select", &KeyBindings::selectKey, "uiSelect"},
    {"Exit/Cancel:  ", nullptr, &KeyBindings::exitKey, "uiExit"},
    {"Search List", "Mute:  ", &KeyBindings::searchKey, "uisearch"},
    {"Info", "Invoke ScreenSaver", &KeyBindings::infoKey, "uiInfo"},
    {"ShiftKey:  ", nullptr, &KeyBindings::shiftKey, "uiShift"},
    {"FavouriteKey:  ", nullptr, &KeyBindings::favouriteKey, "uiFavourite"},
}};
constexpr int kStepsWithoutHistory = 12;

std::string promptFor(const KeyStep& step) {
    std::string prompt = std::string(kPromptPrefix) + step.action;
    if (step.shiftedAction) {
        prompt += std::string(kLineBreak) + "and" + kLineBreak + step.shiftedAction;
    }
    return prompt;
}

} // namespace

KeysForm::KeysForm(const Collaborators& with)
    : ui::Form(with.desktop, "Keys"), m_appDir(with.appDir), m_fs(with.fs),
      m_saveFailures(with.saveFailures), m_keys(with.keys), m_main(with.main),
      m_settings(with.settings), m_skinScheme(with.skinScheme) {
    setBackColour(0);
    ui::Control& label = addControl("Label1", ui::ControlKind::Label);
    label.setAutoSize(true);
    ui::Timer& flash = addTimer("timhigh", kFlashInterval, false);
    flash.onTick = [this] {
        Flasher(control("Label1"), m_pulseStep, m_skinScheme.highlightColour);
    };
    onLoad = [this] { loadForm(); };
    onResize = [this] { resized(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
}

void KeysForm::open() {
    show();
    setFocus();
}

void KeysForm::loadForm() {
    coverScreen();
    const SkinScheme& scheme = m_skinScheme;
    ui::Control& label = control("Label1");
    label.setFont({scheme.listFont, scheme.listFontSize, false});
    label.setForeColour(scheme.highlightColour);
    m_step = 0;
    m_pulseStep = 0;
    showPrompt();
    centreLabel();
    timer("timhigh").setEnabled(true);
}

// The screen covers the settings menu it was opened from, which closes.
void KeysForm::resized() {
    if (ui::Form* menu = desktop().findForm("frmMenu")) {
        menu->unload();
    }
    centreLabel();
}

void KeysForm::showPrompt() {
    control("Label1").setText(promptFor(kSteps[static_cast<std::size_t>(m_step)]));
}

// The label stays where it is while its text changes.
void KeysForm::centreLabel() {
    ui::Control& label = control("Label1");
    label.setLeft((width() - label.width()) / 2);
    label.setTop((height() - label.height()) / 2);
}

// Any key is taken, Esc too: there is no way back, and one key may end up in several places.
int KeysForm::stepCount() const {
    return m_settings.historyDirectories ? static_cast<int>(kSteps.size()) : kStepsWithoutHistory;
}

void KeysForm::keyDown(int keyCode) {
    if (m_step < 0 || m_step >= stepCount()) {
        return;
    }
    const KeyStep& step = kSteps[static_cast<std::size_t>(m_step)];
    m_keys.*step.binding = keyCode;
    // The binding in memory holds even when the file cannot be written.
    m_saveFailures.attempt(kSettingsNotSaved, [&](std::string* error) {
        return writeProfileString(m_fs, settingsFilePath(m_appDir), "Keys", step.settingsKey,
                                  std::to_string(keyCode), error);
    });
    ++m_step;
    if (m_step == stepCount()) {
        finish();
        return;
    }
    showPrompt();
}

void KeysForm::finish() {
    control("Label1").setText("Saving");
    unload();
    MainForm& main = m_main;
    if (!main.shown()) {
        main.show();
    }
    main.setFocus();
}

} // namespace arv::frontend
