// The browser started with a scheme of known colours and the headless window effects, for
// tests of the settings menu and its option screens.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_window_effects.h"
#include "tests/frontend/browser_fixture.h"
#include "tests/frontend/menus/menu_scheme.h"

namespace arv::test {

class MenuTest : public BrowserTest {
protected:
    // `settings` is the whole arvello.ini; the scheme has the colours of menu_scheme.h and
    // the pulse flag given.
    frontend::FrontEndParts& startMenus(const std::string& settings = "", bool pulse = false,
                                        ui::Colour back = kBack) {
        writeBrowsingFiles({numberedTitles(3)}, settings);
        writeScheme("Arvello", back, pulse);
        services.windowEffects = &effects;
        frontend::FrontEndParts& frontEnd = start();
        watchHooks(frontEnd);
        runFor(100);
        return frontEnd;
    }

    void writeScheme(const std::string& skin, ui::Colour back, bool pulse) {
        writeFile("themes/" + skin + "/scheme.cfg", schemeText(back, pulse));
    }

    void tap(int keyCode) {
        keyDown(keyCode);
        keyUp(keyCode);
    }
    // Opens the menu with the configuration key and moves down to `item` (1..7).
    void openMenuAt(int item) {
        tap(kTab);
        for (int step = 1; step < item; ++step) {
            tap(kDown);
        }
    }

    headless::HeadlessWindowEffects effects{desktop};
};

} // namespace arv::test
