// Form `frmSS`: the seconds of idle time before the screensaver starts; -1 is never.
#include "frontend/menus/screensaver_delay_form.h"

#include <cmath>

#include "frontend/menus/menus.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr NumberScreenDesign kDesign = {
    .form = "frmSS",
    .caption = "lblSSdel",
    .captionText = "Screen Saver Delay =   ",
    .noteText = "(Set to -1 for Off)",
    .valueLabel = "lblDelay",
    .lowest = -1,
    .flashOnReturn = FlashOnReturn::Untouched,
    .valueMouse = ValueMouse::RightDownOthersUp,
};

} // namespace

ScreensaverDelayForm::ScreensaverDelayForm(const OptionScreen::Collaborators& screen,
                                           const Collaborators& with)
    : NumberScreen(screen, with.soundEffects, kDesign), m_appDir(with.appDir),
      m_bookKeeping(with.bookKeeping), m_fs(with.fs), m_menus(with.menus), m_mpFX(with.mpFX) {}

long long ScreensaverDelayForm::currentValue() const {
    return std::llround(m_bookKeeping.idleDelay);
}

void ScreensaverDelayForm::choose(long long value) {
    m_bookKeeping.idleDelay = static_cast<double>(value);
    m_bookKeeping.idleCountdown = m_bookKeeping.idleDelay;
    unload();
    SaveCfg(m_fs, m_appDir, m_bookKeeping, m_mpFX);
    m_menus.menu.open();
}

} // namespace arv::frontend
