// The row height grows with the font size, so the largest size that fits is found by halving.
#include "frontend/presentation/list_font_limit.h"

#include <algorithm>
#include <limits>

namespace arv::frontend {

namespace {

bool rowFits(const ui::Desktop& desktop, const std::string& fontName, long long size,
             ui::Twips screenHeight) {
    const ui::FontSpec font{fontName, static_cast<double>(size), false};
    return desktop.textMeasurer().measureText(font, kRowHeightSample).height <= screenHeight;
}

} // namespace

// A point is more than a pixel, so a size of the screen's height in pixels never fits a
// real font; the search starts there.
long long largestListFontSize(const ui::Desktop& desktop, const std::string& fontName) {
    const int heightPixels = desktop.screenHeightPixels();
    if (heightPixels < 1) {
        return std::numeric_limits<long long>::max();
    }
    const ui::Twips screenHeight = heightPixels * ui::kTwipsPerPixel;
    long long fits = 1;
    long long tooLarge = std::max(2, heightPixels);
    if (rowFits(desktop, fontName, tooLarge, screenHeight)) {
        return tooLarge;
    }
    while (tooLarge - fits > 1) {
        const long long middle = fits + (tooLarge - fits) / 2;
        if (rowFits(desktop, fontName, middle, screenHeight)) {
            fits = middle;
        } else {
            tooLarge = middle;
        }
    }
    return fits;
}

} // namespace arv::frontend
