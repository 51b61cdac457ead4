// The keys and rows of the settings menu's tests, and a scheme of known colours for the skin
// they run in, shared by the menu's own tests and those of the whole front end.
#pragma once

#include <string>

#include "platform/ui/graphics.h"

namespace arv::test {

inline constexpr int kTab = 9;
inline constexpr int kUp = 38;
inline constexpr int kDown = 40;
inline constexpr int kSelect = 17;
inline constexpr int kEsc = 27;

// The menu's rows, counted from 1.
inline constexpr int kFontItem = 1;
inline constexpr int kGenerateItem = 2;
inline constexpr int kScreenSaverItem = 5;
inline constexpr int kSkinItem = 6;

inline constexpr ui::Colour kBack = 0x102030;
inline constexpr ui::Colour kText = 0x00FF00;
inline constexpr ui::Colour kHighlight = 0x0000FF;
inline constexpr int kMenuAlpha = 200;

// scheme.cfg with the colours above on this back colour, pulsing the highlight or not.
inline std::string schemeText(ui::Colour back, bool pulse) {
    return "\"DejaVu Sans\",12," + std::to_string(back) + "," + std::to_string(kText) + "," +
           std::to_string(kHighlight) + "," + std::to_string(kMenuAlpha) + "," +
           (pulse ? "-1" : "0") + "\r\n";
}

} // namespace arv::test
