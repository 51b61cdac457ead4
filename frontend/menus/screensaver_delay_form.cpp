// Form `frmSS`: the seconds of idle time before the screensaver starts; -1 is never.
#include "frontend/menus/screensaver_delay_form.h"

#include <cmath>
#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/menus/option_texts.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr long long kNever = -1;

} // namespace

ScreensaverDelayForm::ScreensaverDelayForm(FrontEnd& frontEnd)
    : OptionScreen(frontEnd, "frmSS", "lblDelay", FlashOnReturn::Untouched, Backdrop::Tinted) {
    addControl("lblSSdel", ui::ControlKind::Label).setText("Screen Saver Delay =   ");
    addControl("lblNote", ui::ControlKind::Label).setText("(Set to -1 for Off)");
    changeOnMouse(addControl("lblDelay", ui::ControlKind::Label), ValueMouse::RightDownOthersUp);
}

void ScreensaverDelayForm::layOut() {
    m_value = std::llround(frontEnd().bookKeeping.idleDelay);
    layOutCaptionAndNote(frontEnd(), *this, control("lblSSdel"), control("lblNote"));
    layOutValueAfter(frontEnd(), *this, control("lblSSdel"), control("lblDelay"));
    showValue();
}

void ScreensaverDelayForm::up() {
    ++m_value;
    showValue();
    callHook(frontEnd().browserHooks.PlayPop);
}

void ScreensaverDelayForm::down() {
    if (m_value > kNever) {
        --m_value;
        showValue();
    }
    callHook(frontEnd().browserHooks.PlayPop);
}

void ScreensaverDelayForm::showValue() {
    control("lblDelay").setText(std::to_string(m_value));
}

void ScreensaverDelayForm::select() {
    FrontEnd& frontEnd = this->frontEnd();
    callHook(frontEnd.browserHooks.PlayCom);
    BookKeeping& bookKeeping = frontEnd.bookKeeping;
    bookKeeping.idleDelay = static_cast<double>(m_value);
    bookKeeping.idleCountdown = bookKeeping.idleDelay;
    unload();
    SaveCfg(frontEnd.services.fs, frontEnd.AppDir, bookKeeping, frontEnd.services.mpFX);
    frontEnd.menus.menu.open();
}

} // namespace arv::frontend
