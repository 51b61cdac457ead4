// Form `background`: a black backdrop behind every other form, so the desktop never shows.
#pragma once

#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

class BackgroundForm final : public ui::Form {
public:
    explicit BackgroundForm(FrontEnd& frontEnd);

private:
    void showBrowser();

    FrontEnd& m_frontEnd;
};

} // namespace arv::frontend
