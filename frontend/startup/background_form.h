// Form `background`: a black backdrop behind every other form, so the desktop never shows.
#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;
class MainForm;

class BackgroundForm final : public ui::Form {
public:
    struct Collaborators {
        ui::Desktop& desktop;
        MainForm& main;
    };

    explicit BackgroundForm(const Collaborators& with);

private:
    void showBrowser();

    MainForm& m_main;
};

} // namespace arv::frontend
