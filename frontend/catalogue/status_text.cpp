#include "frontend/catalogue/status_text.h"

#include "frontend/startup/front_end.h"

namespace arv::frontend {

void showStatus(FrontEnd& frontEnd, std::string text) {
    frontEnd.main.control("lblStatus").setText(std::move(text));
    frontEnd.services.loop.draw();
}

} // namespace arv::frontend
