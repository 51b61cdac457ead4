// The highlight stays steady in full colour while the player acts on the browser and pulses
// again afterwards.
#include "frontend/browser/highlight_hold.h"

#include "frontend/browser/list_page.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// Hidden controls never count; a 3D viewer counts only when `check` is `VideoAnd3d`, a video
// always.
bool previewShown(const MainForm& main, PreviewCheck check) {
    for (const auto& control : main.controls()) {
        const bool preview =
            control->kind() == ui::ControlKind::Video ||
            (check == PreviewCheck::VideoAnd3d && control->kind() == ui::ControlKind::Viewer3d);
        if (preview && control->visible()) {
            return true;
        }
    }
    return false;
}

} // namespace

void holdHighlight(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    // The pulse is stopped before the colour is set, so the steady colour is applied only once the
    // pulse timer is off.
    main.timer("timhigh").setEnabled(false);
    const ui::Colour highlight = frontEnd.skinScheme.highlightColour;
    if (!isTextList(frontEnd.skinLayout.listStyle)) {
        main.control("shphigh").setBorderColour(highlight);
    } else if (ui::Control* label = main.findControl("ll", frontEnd.listPage.highlightSlot)) {
        label->setForeColour(highlight);
    }
}

void resumePulse(FrontEnd& frontEnd, PreviewCheck check) {
    MainForm& main = frontEnd.main;
    // An enabled `timhigh2` is the blinking launch, so the pulse waits for that as well as for any
    // shown preview.
    if (frontEnd.settings.pulseHighlight && !main.timer("timhigh2").enabled() &&
        !previewShown(main, check)) {
        main.timer("timhigh").setEnabled(true);
    }
}

} // namespace arv::frontend
