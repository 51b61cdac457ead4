// The browser's status label as the catalogue uses it for progress: each text is drawn as
// soon as it is set, since the work that follows does not let the screen update.
#include "frontend/catalogue/status_text.h"

#include "frontend/startup/front_end.h"

namespace arv::frontend {

void showStatus(FrontEnd& frontEnd, std::string text) {
    frontEnd.main.control("lblStatus").setText(std::move(text));
    frontEnd.services.loop.draw();
}

} // namespace arv::frontend
