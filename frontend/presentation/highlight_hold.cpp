// The highlight stays steady in full colour while the player acts on the browser and pulses
// again afterwards.
#include "frontend/presentation/highlight_hold.h"

#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// Answers whether any control on the form is a visible preview: a video control always counts, and
// a 3D viewer counts only under VideoAnd3d.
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

HighlightHold::HighlightHold(const Collaborators& with)
    : m_listPage(with.listPage), m_main(with.main), m_settings(with.settings),
      m_skinLayout(with.skinLayout), m_skinScheme(with.skinScheme) {}

void HighlightHold::holdHighlight() {
    MainForm& main = m_main;
    // Stopping timhigh first keeps its next tick from overwriting the full colour set below with a
    // scaled one.
    main.timhigh().setEnabled(false);
    const ui::Colour highlight = m_skinScheme.highlightColour;
    // Picture lists colour the frame's border. Text lists colour the highlighted slot's label, and
    // nothing is coloured when that slot does not exist.
    if (!isTextList(m_skinLayout.listStyle)) {
        main.highlightFrame().setBorderColour(highlight);
    } else if (ui::Control* label = main.findListLabel(m_listPage.highlightSlot)) {
        label->setForeColour(highlight);
    }
}

void HighlightHold::resumePulse(PreviewCheck check) {
    MainForm& main = m_main;
    // While timhigh2 runs, the launch blink owns the highlight colour, so the pulse stays off; a
    // visible preview also keeps it off.
    if (m_settings.pulseHighlight && !main.timhigh2().enabled() && !previewShown(main, check)) {
        main.timhigh().setEnabled(true);
    }
}

} // namespace arv::frontend
