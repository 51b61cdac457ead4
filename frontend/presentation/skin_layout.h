// What a skin says: where every element of the browser sits (skin.ini) and its colours and
// fonts (scheme.cfg).
#pragma once

#include <string>

#include "platform/ui/graphics.h"

namespace arv::frontend {

struct LayoutRect {
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
};

// The values of skin.ini. Rectangles are in twips of the design canvas.
struct SkinLayout {
    LayoutRect screen;
    bool showScreen = false;
    LayoutRect cabinet;
    bool showCabinet = false;
    LayoutRect flyer;
    bool showFlyer = false;
    LayoutRect marquee;
    bool showMarquee = false;
    LayoutRect listArea;
    double listColumns = 0;
    std::string listStyle;
    double slotWidth = 0;
    double slotHeight = 0;
    LayoutRect path;
    bool showPath = false;
    double navTop = 0;
    double navLeft = 0;
    bool showNav = false;
    double thumbSpacing = 0;
    double listAlignment = 0;
    double pathAlignment = 0;
    LayoutRect logo;
    bool showLogo = false;
    LayoutRect tscreen;
    bool showTitle = false;
    LayoutRect cabinet3d;
    bool show3dCabinet = false;
    double captureFromWindow = 0;
    // Both preview switches are read through one text holder, as numbers at its start.
    std::string previewSwitch;
};

// The values of scheme.cfg.
struct SkinScheme {
    std::string listFont;
    double listFontSize = 0;
    ui::Colour backColour = 0;
    ui::Colour textColour = 0;
    ui::Colour highlightColour = 0;
    double menuAlpha = 0;
};

} // namespace arv::frontend
