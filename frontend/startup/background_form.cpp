// Form `background`: a black backdrop behind every other form, so the desktop never shows.
#include "frontend/startup/background_form.h"

namespace arv::frontend {

BackgroundForm::BackgroundForm(ui::Desktop& desktop) : ui::Form(desktop, "background") {
    setBackColour(0);
    onLoad = [this] { coverScreen(); };
    onGotFocus = [this] { sendToBack(); };
}

} // namespace arv::frontend
