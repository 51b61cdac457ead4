// The browser's status label as the catalogue uses it for progress: each text is drawn as
// soon as it is set, since the work that follows does not let the screen update.
#include "frontend/browser/catalogue_view.h"
#include "frontend/presentation/main_form.h"

namespace arv::frontend {

void CatalogueView::showStatus(std::string text) {
    m_main.statusLabel().setText(std::move(text));
    m_loop.draw();
}

} // namespace arv::frontend
