// Form `frmSS`: the seconds of idle time before the screensaver starts; -1 is never.
#pragma once

#include "frontend/menus/option_screen.h"

namespace arv::frontend {

class ScreensaverDelayForm final : public OptionScreen {
public:
    explicit ScreensaverDelayForm(FrontEnd& frontEnd);

private:
    void layOut() override;
    void up() override;
    void down() override;
    void select() override;
    void showValue();

    long long m_value = -1;
};

} // namespace arv::frontend
