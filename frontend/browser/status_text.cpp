// The browser's status label as the catalogue uses it for progress: each text is drawn as
// soon as it is set, since the work that follows does not let the screen update.
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_texts.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/catalogue_builder.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

void CatalogueView::showStatus(std::string text) {
    m_main.statusLabel().setText(std::move(text));
    m_loop.draw();
}

} // namespace arv::frontend
