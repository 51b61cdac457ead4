// Form `background`: a black backdrop behind every other form, so the desktop never shows.
#include "frontend/startup/background_form.h"

#include "frontend/presentation/main_form.h"

namespace arv::frontend {

BackgroundForm::BackgroundForm(const Collaborators& with)
    : ui::Form(with.desktop, "background"), m_main(with.main) {
    setBackColour(0);
    onLoad = [this] { coverScreen(); };
    onGotFocus = [this] { sendToBack(); };
    onClick = [this] { showBrowser(); };
    onKeyDown = [this](int, int) { showBrowser(); };
}

void BackgroundForm::showBrowser() {
    m_main.show();
}

} // namespace arv::frontend
