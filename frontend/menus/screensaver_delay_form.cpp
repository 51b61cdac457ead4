// Form `frmSS`: the seconds of idle time before the screensaver starts; -1 is never.
#include "frontend/menus/screensaver_delay_form.h"

#include <cmath>

#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// The floor is -1 and highest() is not overridden, so up has no practical limit; right click
// lowers the value, other buttons raise it, and the flash keeps running while the screen is
// inactive.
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
                                           const NumberScreen::Collaborators& number)
    : NumberScreen(screen, number, kDesign) {}

long long ScreensaverDelayForm::currentValue() const {
    // The stored delay is a double; llround rounds it to the nearest whole number, halves away
    // from zero, so 2.5 opens as 3 and -0.5 as -1.
    return std::llround(bookKeeping().idleDelay);
}

void ScreensaverDelayForm::choose(long long value) {
    BookKeeping& kept = bookKeeping();
    kept.idleDelay = static_cast<double>(value);
    // The countdown is reset to the new delay, so idle time is counted afresh from the moment of
    // the choice.
    kept.idleCountdown = kept.idleDelay;
    // The screen is unloaded, then [BookKeeping] is written, and only then is the menu opened
    // again.
    unload();
    saveBookKeeping();
    showMenu();
}

} // namespace arv::frontend
