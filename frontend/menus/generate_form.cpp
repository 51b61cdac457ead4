// Form `frmGL`: the warning before the master list is generated again. Select runs the list
// generator in its own folder, waits for it and rescans the catalogue.
#include "frontend/menus/generate_form.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/launcher/emulator_config.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/menu_family.h"
#include "shared/list_generator_status.h"

namespace arv::frontend {

namespace {

constexpr int kWarningRow = 1;
constexpr int kDescriptionRow = 3;
constexpr double kDescriptionInset = 0.01;
constexpr double kDescriptionShare = 0.98;
constexpr const char* kGeneratorFolder = "list generator";
constexpr const char* kGeneratorCommand = "Tabulon.exe -s";
constexpr const char* kMameEmulator = "MAME";

// Nothing for a new list with MAME's games, nor for a status the generator does not give.
const char* outcomeText(int exitStatus) {
    switch (exitStatus) {
    case kListKeptStatus:
        return kOldListKeptStatus;
    case kListWrittenWithoutMameStatus:
        return kListWithoutMameStatus;
    default:
        return nullptr;
    }
}

} // namespace

GenerateForm::GenerateForm(const OptionScreen::Collaborators& screen, const Collaborators& with)
    : OptionScreen(screen, "frmGL", "lblWarning", FlashOnReturn::RestartsIfPulsed, Backdrop::None),
      m_appDir(with.appDir), m_catalogueView(with.catalogueView), m_display(with.display),
      m_fs(with.fs), m_loop(with.loop), m_main(with.main), m_menuFamily(with.menuFamily),
      m_processRunner(with.processRunner) {
    ui::Control& warning = addControl("lblWarning", ui::ControlKind::Label);
    warning.setText("Warning!!!");
    warning.setAlignment(ui::TextAlignment::Centre);
    ui::Control& description = addControl("lblDescription", ui::ControlKind::Label);
    description.setText("By pressing select you will completely re-generate your master gamelist.");
    description.setWordWrap(true);
}

void GenerateForm::layOut() {
    ui::Control& warning = control("lblWarning");
    placeOnRow(*this, warning, kWarningRow);
    m_menuFamily.styleListSizedText(warning);
    ui::Control& description = control("lblDescription");
    const double top = menuRowTop(*this, kDescriptionRow);
    description.move(kDescriptionInset * width(), top, kDescriptionShare * width(), height() - top);
    m_menuFamily.styleListSizedText(description);
}

// A generator that is missing or will not start leaves the master list as it was, so there
// is nothing new to rescan; the player is told in the status label instead.
void GenerateForm::select() {
    unload();
    generateAndRescan();
}

void GenerateForm::generateAndRescan() {
    const std::optional<int> exitStatus = runGenerator();
    m_main.setFocus();
    if (!exitStatus) {
        showFailure();
        return;
    }
    m_catalogueView.refreshIt();
    if (!m_loop.quitting()) {
        showOutcome(*exitStatus);
    }
}

void GenerateForm::makeFirstList() {
    if (mameInstalled()) {
        generateAndRescan();
    }
}

// Looked for as a launch would find it: from its working folder, or the AppDir.
bool GenerateForm::mameInstalled() {
    std::string extension;
    const EmulatorConfig mame = readEmulatorConfig(m_fs, m_appDir, kMameEmulator, extension);
    if (mame.programFile.empty()) {
        return false;
    }
    FileSystem& fs = m_fs;
    const std::string previous = fs.currentDirectory();
    const std::string folder = resolvedAgainst(m_appDir, mame.workingFolder);
    ignoreFailure([&] { return fs.setCurrentDirectory(folder.empty() ? m_appDir : folder); });
    const bool found = m_processRunner.finds(mame.programFile);
    ignoreFailure([&] { return fs.setCurrentDirectory(previous); });
    return found;
}

// The generator's own window needs the screen while it runs; the front end waits blocked.
std::optional<int> GenerateForm::runGenerator() {
    if (!m_fs.setCurrentDirectory(joinPath(m_appDir, kGeneratorFolder))) {
        return std::nullopt;
    }
    m_loop.draw();
    m_display.yieldScreen();
    const bool started =
        m_processRunner.ShellAndWait(kGeneratorCommand, {WindowStyle::NormalFocused, {}});
    m_display.reclaimScreen();
    if (!started) {
        return std::nullopt;
    }
    return m_processRunner.lastExitCode();
}

// The rescan has hidden the status label; a list made in part or kept old must be told.
void GenerateForm::showOutcome(int exitStatus) {
    const char* text = outcomeText(exitStatus);
    if (text == nullptr) {
        return;
    }
    ui::Control& status = m_main.statusLabel();
    status.setVisible(true);
    status.bringToFront();
    m_catalogueView.showStatus(text);
}

void GenerateForm::showFailure() {
    ui::Control& status = m_main.statusLabel();
    status.setText(kGeneratorFailedStatus);
    status.setVisible(true);
    status.bringToFront();
}

} // namespace arv::frontend
