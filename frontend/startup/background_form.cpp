// Form `background`: a black backdrop behind every other form, so the desktop never shows.
#include "frontend/startup/background_form.h"

#include "frontend/startup/front_end.h"

namespace arv::frontend {

BackgroundForm::BackgroundForm(FrontEnd& frontEnd)
    : ui::Form(frontEnd.services.desktop, "background"), m_frontEnd(frontEnd) {
    setBackColour(0);
    onLoad = [this] {
        const ui::Desktop& desktop = m_frontEnd.services.desktop;
        move(0, 0, desktop.screenWidthPixels() * ui::kTwipsPerPixel,
             desktop.screenHeightPixels() * ui::kTwipsPerPixel);
    };
    onGotFocus = [this] { sendToBack(); };
    onClick = [this] { showBrowser(); };
    onKeyDown = [this](int, int) { showBrowser(); };
}

void BackgroundForm::showBrowser() {
    m_frontEnd.main.show();
}

} // namespace arv::frontend
