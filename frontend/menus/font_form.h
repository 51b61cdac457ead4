// Form `frmFont`: the list's font size. 0 stands for the skin's own size; a choice rebuilds
// the browser in the new size.
#pragma once

#include "frontend/menus/number_screen.h"

namespace arv::frontend {

class DisplayTeardown;

class FontForm final : public NumberScreen {
public:
    FontForm(const OptionScreen::Collaborators& screen, const NumberScreen::Collaborators& number,
             DisplayTeardown& displayTeardown);

private:
    long long currentValue() const override;
    void choose(long long value) override;
    long long highest() const override;

    DisplayTeardown& m_displayTeardown;
    SkinScheme& m_skinScheme;
};

} // namespace arv::frontend
