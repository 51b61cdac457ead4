// The browser started with a scheme of known colours and the headless window effects, for
// tests of the settings menu and its option screens.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_window_effects.h"
#include "tests/frontend/browser_fixture.h"

namespace arv::test {

inline constexpr int kTab = 9;
inline constexpr int kUp = 38;
inline constexpr int kDown = 40;
inline constexpr int kSelect = 17;
inline constexpr int kEsc = 27;

inline constexpr ui::Colour kBack = 0x102030;
inline constexpr ui::Colour kText = 0x00FF00;
inline constexpr ui::Colour kHighlight = 0x0000FF;
inline constexpr int kMenuAlpha = 200;

class MenuTest : public BrowserTest {
protected:
    // `settings` is the whole arvello.ini; the scheme has the colours above and the pulse
    // flag given.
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
        writeFile("themes/" + skin + "/scheme.cfg",
                  "\"DejaVu Sans\",12," + std::to_string(back) + "," + std::to_string(kText) + "," +
                      std::to_string(kHighlight) + "," + std::to_string(kMenuAlpha) + "," +
                      (pulse ? "-1" : "0") + "\r\n");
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
