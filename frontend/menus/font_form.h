// Form `frmFont`: the list's font size. 0 stands for the skin's own size; a choice rebuilds
// the browser in the new size.
#pragma once

#include "frontend/menus/option_screen.h"

namespace arv::frontend {

class FontForm final : public OptionScreen {
public:
    explicit FontForm(FrontEnd& frontEnd);

    long long value() const { return m_value; }

private:
    void layOut() override;
    void up() override;
    void down() override;
    void select() override;
    void showValue();

    long long m_value = 0;
};

} // namespace arv::frontend
