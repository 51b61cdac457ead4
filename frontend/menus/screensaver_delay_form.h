// Form `frmSS`: the seconds of idle time before the screensaver starts; -1 is never.
#pragma once

#include "frontend/menus/number_screen.h"

namespace arv::frontend {

class ScreensaverDelayForm final : public NumberScreen {
public:
    ScreensaverDelayForm(const OptionScreen::Collaborators& screen,
                         const NumberScreen::Collaborators& number);

private:
    long long currentValue() const override;
    void choose(long long value) override;
};

} // namespace arv::frontend
