// The settings menu and its four option screens, owned together.
#include "frontend/menus/menus.h"

#include "frontend/presentation/main_form.h"

namespace arv::frontend {

// browserDesign records the browser form as it is when Menus is built, before any skin or scaling
// touches it. Its one teardown is shared by the font and skin screens, so either choice restores
// the same recorded design. The Menus object is passed into its own members as `*this` so the
// screens can reach back to the menu.
Menus::Menus(const Collaborators& with)
    : browserDesign(with.main), teardown({.browserDesign = browserDesign,
                                          .listPage = with.listPage,
                                          .main = with.main,
                                          .previewHooks = with.previewHooks,
                                          .searchForm = with.searchForm,
                                          .settings = with.settings,
                                          .skinLayout = with.skinLayout}),
      menu({.catalogueView = with.catalogueView,
            .desktop = with.desktop,
            .joystick = with.joystick,
            .keys = with.keys,
            .keysForm = with.keysForm,
            .main = with.main,
            .menuFamily = with.menuFamily,
            .menus = *this,
            .previewHooks = with.previewHooks,
            .settings = with.settings,
            .skinScheme = with.skinScheme,
            .soundEffects = with.soundEffects}),
      fontForm(optionScreen(with), numberScreen(with), teardown),
      screensaverForm(optionScreen(with), numberScreen(with)),
      skinForm(optionScreen(with), {.appDir = with.appDir,
                                    .bookKeeping = with.bookKeeping,
                                    .displayTeardown = teardown,
                                    .fs = with.fs,
                                    .saveFailures = with.saveFailures,
                                    .menuFamily = with.menuFamily,
                                    .mpFX = with.mpFX,
                                    .settings = with.settings,
                                    .skinScheme = with.skinScheme,
                                    .soundEffects = with.soundEffects}),
      generateForm(optionScreen(with), {.appDir = with.appDir,
                                        .catalogueView = with.catalogueView,
                                        .display = with.display,
                                        .fs = with.fs,
                                        .loop = with.loop,
                                        .main = with.main,
                                        .menuFamily = with.menuFamily,
                                        .processRunner = with.processRunner}) {}

// The same group of collaborators is built for each of the two number screens, font size and
// screensaver, so both save through the same book-keeping and play the same effects.
NumberScreen::Collaborators Menus::numberScreen(const Collaborators& with) {
    return {.appDir = with.appDir,
            .bookKeeping = with.bookKeeping,
            .fs = with.fs,
            .saveFailures = with.saveFailures,
            .mpFX = with.mpFX,
            .soundEffects = with.soundEffects};
}

// Every one of the four option screens gets this same set of collaborators, including the owning
// Menus, which is how each screen returns to the menu.
OptionScreen::Collaborators Menus::optionScreen(const Collaborators& with) {
    return {.desktop = with.desktop,
            .keys = with.keys,
            .menuFamily = with.menuFamily,
            .menus = *this,
            .settings = with.settings,
            .skinScheme = with.skinScheme};
}

} // namespace arv::frontend
