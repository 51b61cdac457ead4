// Draws a picture in memory with filled shapes and text and saves it as PNG or JPEG; the demo's
// artwork, placeholders, logos and background are all made with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace arv::sdl {
class SdlTextMeasurer;
}

namespace arv::demo {

// Colours are 0xRRGGBB.
class PicturePainter final {
public:
    PicturePainter(sdl::SdlTextMeasurer& fonts, int width, int height);
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }

    void verticalGradient(std::uint32_t top, std::uint32_t bottom);
    void rectangle(int x, int y, int width, int height, std::uint32_t colour);
    void frame(int x, int y, int width, int height, int thickness, std::uint32_t colour);
    void disc(int centreX, int centreY, int radius, std::uint32_t colour);
    // Text centred on centreX with its top at y; a text wider than maxWidth is drawn smaller.
    void text(std::string_view text, int pixelSize, std::uint32_t colour, int centreX, int y,
              int maxWidth);

    // The extension of `path` chooses the format: ".png", otherwise JPEG.
    bool save(const std::string& path) const;

private:
    sdl::SdlTextMeasurer& m_fonts;
    int m_width;
    int m_height;
    SDL_Surface* m_surface;
};

// `colour` with each channel scaled by `factor` (below 1 darker, above 1 lighter).
std::uint32_t shade(std::uint32_t colour, double factor);

} // namespace arv::demo
