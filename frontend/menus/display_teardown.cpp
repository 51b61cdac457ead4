// `KillDisplay`: tears the browser display down after a font-size or skin choice; the intro
// form shows the browser again two seconds later and its start-up builds it anew.
#include "frontend/menus/display_teardown.h"

#include "frontend/browser/search_form.h"
#include "frontend/menus/form_design.h"
#include "frontend/menus/menu_hooks.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr ui::Control& (MainForm::*kArtworkImages[])() const = {
    &MainForm::flyerPicture,   &MainForm::screenPicture,  &MainForm::tscreenPicture,
    &MainForm::cabinetPicture, &MainForm::marqueePicture, &MainForm::logoPicture,
    &MainForm::highlightFrame};

void hideArtwork(MainForm& main) {
    for (const auto image : kArtworkImages) {
        (main.*image)().setVisible(false);
    }
    for (int arrow = 1; arrow < kArrowCount; ++arrow) {
        main.navArrow(arrow).setVisible(false);
    }
}

} // namespace

DisplayTeardown::DisplayTeardown(const Collaborators& with)
    : m_browserDesign(with.browserDesign), m_listPage(with.listPage), m_menuHooks(with.menuHooks),
      m_main(with.main), m_previewHooks(with.previewHooks), m_searchForm(with.searchForm),
      m_settings(with.settings), m_skinLayout(with.skinLayout) {}

void DisplayTeardown::KillDisplay() {
    MainForm& main = m_main;
    m_listPage.DelList();
    m_listPage.DelList2();
    m_searchForm.unload();
    callHook(m_previewHooks.killDisplay);
    main.timCheckForVid().setEnabled(false);
    hideArtwork(main);
    m_settings.useCabPreviews = false;
    m_skinLayout.showLogo = false;
    main.unload();
    // Loaded again, the browser starts from its design, so the start-up lays out and scales
    // the new skin exactly as on the first load.
    m_browserDesign.restore(main);
    callHook(m_menuHooks.showBrowserAgain);
}

} // namespace arv::frontend
