// Form `frmGL`: the warning before the master list is generated again. Select runs the list
// generator in its own folder, waits for it and rescans the catalogue.
#include "frontend/menus/generate_form.h"

#include "common/paths.h"
#include "frontend/catalogue/rescan.h"
#include "frontend/menus/menu_family.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr int kWarningRow = 1;
constexpr int kDescriptionRow = 3;
constexpr double kDescriptionInset = 0.01;
constexpr double kDescriptionShare = 0.98;
constexpr const char* kGeneratorFolder = "list generator";
constexpr const char* kGeneratorCommand = "Tabulon.exe -s";

// The generator's own window needs the screen while it runs; the front end waits blocked.
bool runGenerator(FrontEnd& frontEnd) {
    FrontEndServices& services = frontEnd.services;
    if (!services.fs.setCurrentDirectory(joinPath(frontEnd.AppDir, kGeneratorFolder))) {
        return false;
    }
    services.loop.draw();
    services.display.yieldScreen();
    const bool started =
        services.processRunner.ShellAndWait(kGeneratorCommand, {WindowStyle::NormalFocused, {}});
    services.display.reclaimScreen();
    return started;
}

void showFailure(FrontEnd& frontEnd) {
    ui::Control& status = frontEnd.main.control("lblStatus");
    status.setText(kGeneratorFailedStatus);
    status.setVisible(true);
    status.bringToFront();
}

} // namespace

GenerateForm::GenerateForm(FrontEnd& frontEnd)
    : OptionScreen(frontEnd, "frmGL", "lblWarning", FlashOnReturn::RestartsIfPulsed,
                   Backdrop::None) {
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
    styleListSizedText(frontEnd(), warning);
    ui::Control& description = control("lblDescription");
    const double top = menuRowTop(*this, kDescriptionRow);
    description.move(kDescriptionInset * width(), top, kDescriptionShare * width(), height() - top);
    styleListSizedText(frontEnd(), description);
}

// A generator that is missing or will not start leaves the master list as it was, so there
// is nothing new to rescan; the player is told in the status label instead.
void GenerateForm::select() {
    FrontEnd& frontEnd = this->frontEnd();
    unload();
    const bool ran = runGenerator(frontEnd);
    frontEnd.main.setFocus();
    if (!ran) {
        showFailure(frontEnd);
        return;
    }
    refreshIt(frontEnd);
}

} // namespace arv::frontend
