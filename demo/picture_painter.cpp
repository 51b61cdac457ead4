// Draws a picture in memory with filled shapes and text and saves it as PNG or JPEG; the demo's
// artwork, placeholders, logos and background are all made with it.
#include "demo/picture_painter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/sdl/sdl_text_measurer.h"

namespace arv::demo {

namespace {

constexpr int kJpegQuality = 90;
constexpr const char* kFontName = "DejaVu Sans";
// Points that give `pixelSize` pixels at 96 dots to the inch.
constexpr double kPointsPerPixel = 0.75;

// Turns 0xRRGGBB into the surface's own pixel value, which SDL_FillRect needs.
Uint32 mapped(const SDL_Surface* surface, std::uint32_t colour) {
    return SDL_MapRGB(surface->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

// Linear blend per channel: share 0 gives from and share 1 gives to. E.g. channels 0x00 and 0xFF
// at share 0.5 give 127, since 127.5 is truncated.
std::uint32_t mix(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t result = 0;
    for (int shift : {16, 8, 0}) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        result |= static_cast<std::uint32_t>(a + (b - a) * share) << shift;
    }
    return result;
}

} // namespace

// Each channel is clamped to 0..255 before it is shifted back, so a factor above 1 saturates
// instead of spilling into the next channel. E.g. 0x808080 at 1.5 gives 0xC0C0C0, and at 3 gives
// 0xFFFFFF.
std::uint32_t shade(std::uint32_t colour, double factor) {
    std::uint32_t result = 0;
    for (int shift : {16, 8, 0}) {
        const double channel = ((colour >> shift) & 0xFF) * factor;
        result |= static_cast<std::uint32_t>(std::clamp(channel, 0.0, 255.0)) << shift;
    }
    return result;
}

// A 32-bit RGB surface without alpha, owned by the painter and freed in the destructor.
PicturePainter::PicturePainter(sdl::SdlTextMeasurer& fonts, int width, int height)
    : m_fonts(fonts), m_width(width), m_height(height),
      m_surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}

PicturePainter::~PicturePainter() {
    SDL_FreeSurface(m_surface);
}

void PicturePainter::verticalGradient(std::uint32_t top, std::uint32_t bottom) {
    for (int y = 0; y < m_height; ++y) {
        // One row at a time; y / m_height stays below 1, so the last row is just short of bottom.
        rectangle(0, y, m_width, 1, mix(top, bottom, static_cast<double>(y) / m_height));
    }
}

void PicturePainter::rectangle(int x, int y, int width, int height, std::uint32_t colour) {
    const SDL_Rect area{x, y, width, height};
    SDL_FillRect(m_surface, &area, mapped(m_surface, colour));
}

void PicturePainter::frame(int x, int y, int width, int height, int thickness,
                           std::uint32_t colour) {
    // Four strips that each grow inward from the outer edge; the side strips overlap the top and
    // bottom strips at the corners.
    rectangle(x, y, width, thickness, colour);
    rectangle(x, y + height - thickness, width, thickness, colour);
    rectangle(x, y, thickness, height, colour);
    rectangle(x + width - thickness, y, thickness, height, colour);
}

// One span per row, where dx is the largest half-width with dx² + dy² ≤ radius². E.g. radius 2:
// rows dy = ±2 get dx 0 (one pixel), dy = ±1 get dx 1, and dy = 0 gets dx 2, five pixels wide.
void PicturePainter::disc(int centreX, int centreY, int radius, std::uint32_t colour) {
    for (int dy = -radius; dy <= radius; ++dy) {
        int dx = 0;
        while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius) {
            ++dx;
        }
        rectangle(centreX - dx, centreY + dy, 2 * dx + 1, 1, colour);
    }
}

void PicturePainter::text(std::string_view text, int pixelSize, std::uint32_t colour, int centreX,
                          int y, int maxWidth) {
    const std::string utf8(text);
    // Tries the requested size and then sizes 2 pixels smaller until the text fits maxWidth. E.g.
    // 20 tries 20, 18 and so on down to 6, where the text is drawn even if it is still too wide.
    for (int size = pixelSize; size >= 6; size -= 2) {
        // The font is asked for in points: 20 pixels ask for 15 points.
        TTF_Font* font = m_fonts.fontFor({kFontName, size * kPointsPerPixel, true});
        if (font == nullptr) {
            return;
        }
        int textWidth = 0;
        int textHeight = 0;
        TTF_SizeUTF8(font, utf8.c_str(), &textWidth, &textHeight);
        if (textWidth > maxWidth && size > 6) {
            continue;
        }
        const SDL_Color ink{static_cast<Uint8>((colour >> 16) & 0xFF),
                            static_cast<Uint8>((colour >> 8) & 0xFF),
                            static_cast<Uint8>(colour & 0xFF), 255};
        // Blended rendering gives an alpha channel, so the blit below smooths the glyph edges onto
        // the picture.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), ink);
        if (rendered == nullptr) {
            return;
        }
        SDL_Rect target{centreX - rendered->w / 2, y, rendered->w, rendered->h};
        SDL_BlitSurface(rendered, nullptr, m_surface, &target);
        SDL_FreeSurface(rendered);
        return;
    }
}

bool PicturePainter::save(const std::string& path) const {
    if (path.ends_with(".png")) {
        // SDL_image returns 0 on success, which the comparison turns into true.
        return IMG_SavePNG(m_surface, path.c_str()) == 0;
    }
    return IMG_SaveJPG(m_surface, path.c_str(), kJpegQuality) == 0;
}

} // namespace arv::demo
