// Form `frmFont`: the list's font size. 0 stands for the skin's own size; a choice rebuilds
// the browser in the new size.
#include "frontend/menus/font_form.h"

#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/menus/kill_display.h"
#include "frontend/menus/menu_family.h"
#include "frontend/menus/option_texts.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

FontForm::FontForm(FrontEnd& frontEnd)
    : OptionScreen(frontEnd, "frmFont", "lblSize", FlashOnReturn::Restarts, Backdrop::Tinted) {
    addControl("lblFs", ui::ControlKind::Label).setText("Font Size =   ");
    addControl("lblNote", ui::ControlKind::Label).setText("(Set to 0 for Default)");
    changeOnMouse(addControl("lblSize", ui::ControlKind::Label), ValueMouse::LeftUpOthersDown);
}

void FontForm::layOut() {
    m_value = frontEnd().bookKeeping.savedListFontSize;
    layOutCaptionAndNote(frontEnd(), *this, control("lblFs"), control("lblNote"));
    layOutValueAfter(frontEnd(), *this, control("lblFs"), control("lblSize"));
    showValue();
}

void FontForm::up() {
    ++m_value;
    showValue();
    callHook(frontEnd().browserHooks.PlayPop);
}

void FontForm::down() {
    if (m_value > 0) {
        --m_value;
        showValue();
    }
    callHook(frontEnd().browserHooks.PlayPop);
}

void FontForm::showValue() {
    control("lblSize").setText(std::to_string(m_value));
}

// The browser is torn down and the start-up builds it again with the new size; 0 lets the
// skin's own size apply.
void FontForm::select() {
    FrontEnd& frontEnd = this->frontEnd();
    callHook(frontEnd.browserHooks.PlayCom);
    frontEnd.skinScheme.listFontSize = static_cast<double>(m_value);
    frontEnd.bookKeeping.savedListFontSize = m_value;
    SaveCfg(frontEnd.services.fs, frontEnd.AppDir, frontEnd.bookKeeping, frontEnd.services.mpFX);
    closeWithMenu();
    KillDisplay(frontEnd);
}

} // namespace arv::frontend
