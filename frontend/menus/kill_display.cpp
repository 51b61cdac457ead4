// `KillDisplay`: tears the browser display down after a font-size or skin choice; the intro
// form shows the browser again two seconds later and its start-up builds it anew.
#include "frontend/menus/kill_display.h"

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/list_page.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr const char* kArtworkImages[] = {"flyer",   "screen", "tscreen", "cabinet",
                                          "marquee", "logo",   "shphigh"};

void hideArtwork(MainForm& main) {
    for (const char* name : kArtworkImages) {
        main.control(name).setVisible(false);
    }
    for (int arrow = 1; arrow < kArrowCount; ++arrow) {
        main.control("lblNav", arrow).setVisible(false);
    }
}

} // namespace

void KillDisplay(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    DelList(frontEnd);
    DelList2(frontEnd);
    frontEnd.searchForm.unload();
    callHook(frontEnd.browserHooks.KillExtras);
    main.timer("timCheckForVid").setEnabled(false);
    hideArtwork(main);
    frontEnd.settings.useCabPreviews = false;
    frontEnd.skinLayout.showLogo = false;
    main.unload();
    // Loaded again, the browser starts from its design, so the start-up lays out and scales
    // the new skin exactly as on the first load.
    frontEnd.menus.browserDesign.restore(main);
    frontEnd.blanker.timer("timexit").setEnabled(true);
}

} // namespace arv::frontend
