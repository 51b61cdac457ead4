// Figures are drawn on the CPU once per look; OR becomes additive blending, which gives the
// same pixels for white and black pens, and exclusive-or reads the screen under the figure.
#include "platform/sdl/shape_painter.h"

#include <algorithm>
#include <cstdint>

#include "platform/sdl/turned_drawing.h"

namespace arv::sdl {

namespace {

// Enough for every size of a screenful of falling shapes; beyond it the cache starts over.
constexpr std::size_t kMaxFigures = 512;
// Alpha byte of an ARGB8888 pixel: figurePixel's 0 leaves it clear where nothing is drawn, and
// combineXor changes only the pixels that carry it.
constexpr std::uint32_t kOpaque = 0xFF000000U;

// Red comes from the colour's lowest byte, green from the next and blue from the third, packed as
// opaque ARGB: a colour of 0x00336699 becomes 0xFF996633.
std::uint32_t argb(ui::Colour colour) {
    const std::uint32_t red = colour & 0xFFU;
    const std::uint32_t green = (colour >> 8) & 0xFFU;
    const std::uint32_t blue = (colour >> 16) & 0xFFU;
    return kOpaque | (red << 16) | (green << 8) | blue;
}

// A radius of zero or less covers nothing, so a zero-size ellipse is empty, and a pen at least
// half as wide as the figure leaves no fill inside it.
bool insideEllipse(double dx, double dy, double radiusX, double radiusY) {
    if (radiusX <= 0 || radiusY <= 0) {
        return false;
    }
    const double x = dx / radiusX;
    const double y = dy / radiusY;
    return x * x + y * y <= 1.0;
}

// 0 where nothing is drawn, else the pixel; a pen or fill of 0 draws nothing.
std::uint32_t figurePixel(int x, int y, ui::ShapeType type, int width, int height, int border,
                          std::uint32_t pen, std::uint32_t fill) {
    // The distance is measured from the pixel's centre, not its corner, so a 10-wide figure has
    // centres from -4.5 to 4.5 and stays symmetric.
    const double dx = x + 0.5 - width / 2.0;
    const double dy = y + 0.5 - height / 2.0;
    bool inside = true;
    // For a rectangle 10 wide with a border of 2, columns 2 to 7 are fill and columns 0, 1, 8 and
    // 9 are pen.
    bool inner = x >= border && y >= border && x < width - border && y < height - border;
    // Ovals and circles replace both tests: inside the outer ellipse is drawn, and inside the
    // ellipse with each radius shrunk by the border is fill.
    if (type != ui::ShapeType::Rectangle) {
        inside = insideEllipse(dx, dy, width / 2.0, height / 2.0);
        inner = insideEllipse(dx, dy, width / 2.0 - border, height / 2.0 - border);
    }
    if (!inside) {
        return 0;
    }
    if (!inner) {
        return pen;
    }
    return fill;
}

} // namespace

// Only a rectangle copied over the screen fits a plain fill; ovals, circles, OR and exclusive-or
// all go through draw.
bool ShapePainter::isPlainRectangle(const ui::Control& control) {
    return control.shapeType() == ui::ShapeType::Rectangle &&
           control.drawMode() == ui::DrawMode::Copy;
}

// The figure's box: a circle is a square centred in the rectangle, and a pen wider than one
// pixel is centred on the outline.
SDL_Rect ShapePainter::figureBox(const ui::Control& control, const SDL_Rect& rect) {
    SDL_Rect box = rect;
    if (control.shapeType() == ui::ShapeType::Circle) {
        // A 40×20 rectangle gives a 20×20 square at x+10, y+0.
        const int side = std::min(rect.w, rect.h);
        box = {rect.x + (rect.w - side) / 2, rect.y + (rect.h - side) / 2, side, side};
    }
    // Half the pen width is added on every side, rounded down: a pen of 5 grows a 20×20 box by 2
    // to 24×24 at x−2, y−2; a negative width counts as 0.
    const int grow = std::max(0, control.borderWidth()) / 2;
    return {box.x - grow, box.y - grow, box.w + 2 * grow, box.h + 2 * grow};
}

void ShapePainter::draw(const ui::Control& control, const SDL_Rect& rect,
                        ui::ScreenRotation rotation, ui::PixelSize screen) {
    // The figure is built at its upright size; only its place on the screen is turned, and the
    // look's rotation makes the cached pixels already turned.
    const SDL_Rect upright = figureBox(control, rect);
    if (upright.w <= 0 || upright.h <= 0) {
        return;
    }
    const SDL_Rect box = toScreenRect(rotation, screen, upright);
    // Each field that changes the pixels is part of the cache key, and an opaque control is drawn
    // with its fill just as a filled one is.
    const Look look{control.shapeType(),
                    upright.w,
                    upright.h,
                    std::max(0, control.borderWidth()),
                    control.borderColour(),
                    control.backColour(),
                    control.filled() || control.opaque(),
                    rotation};
    // nullptr when a surface or texture could not be made; the control is then skipped for this
    // frame.
    const Figure* drawn = figure(look);
    if (drawn == nullptr) {
        return;
    }
    switch (control.drawMode()) {
    case ui::DrawMode::Copy:
        // Pixels outside the figure are 0 and so transparent; blending lets the target show
        // through around the shape.
        SDL_SetTextureBlendMode(drawn->texture.get(), SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(m_renderer, drawn->texture.get(), nullptr, &box);
        break;
    case ui::DrawMode::Or:
        // Additive blending adds each pen channel onto the screen and stops at full, so black adds
        // nothing and white makes the screen white.
        SDL_SetTextureBlendMode(drawn->texture.get(), SDL_BLENDMODE_ADD);
        SDL_RenderCopy(m_renderer, drawn->texture.get(), nullptr, &box);
        break;
    case ui::DrawMode::Xor:
        combineXor(*drawn, box);
        break;
    }
}

const ShapePainter::Figure* ShapePainter::figure(const Look& look) {
    // Pointers into the map stay valid until the cache is cleared, which happens only inside this
    // method, so draw uses the result at once.
    const auto found = m_figures.find(look);
    if (found != m_figures.end()) {
        return &found->second;
    }
    // Past kMaxFigures the whole cache is dropped rather than one entry evicted.
    if (m_figures.size() >= kMaxFigures) {
        m_figures.clear();
    }
    Surface pixels(
        SDL_CreateRGBSurfaceWithFormat(0, look.width, look.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!pixels) {
        return nullptr;
    }
    // A pen of width 0 or an unfilled shape uses 0, which figurePixel writes as a transparent
    // pixel.
    const std::uint32_t pen = look.border > 0 ? argb(look.borderColour) : 0;
    const std::uint32_t fill = look.filled ? argb(look.fillColour) : 0;
    for (int y = 0; y < look.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) +
                                                     y * pixels->pitch);
        for (int x = 0; x < look.width; ++x) {
            row[x] = figurePixel(x, y, look.type, look.width, look.height, look.border, pen, fill);
        }
    }
    // The turn is made on the CPU before upload, so the texture matches the box toScreenRect
    // gives: a 30×20 figure turned a quarter is 20×30.
    if (look.rotation != ui::ScreenRotation::Upright) {
        pixels.reset(turnedSurface(pixels.get(), look.rotation));
        if (!pixels) {
            return nullptr;
        }
    }
    Texture texture(SDL_CreateTextureFromSurface(m_renderer, pixels.get()));
    if (!texture) {
        return nullptr;
    }
    const auto placed =
        m_figures.emplace(look, Figure{std::move(pixels), std::move(texture)}).first;
    return &placed->second;
}

// Reads the pixels under the figure, flips the bits its pixels set, and puts them back.
void ShapePainter::combineXor(const Figure& figure, const SDL_Rect& box) {
    SDL_Rect area = box;
    // With a clip set, only the visible part of the box is read and written; when the box and the
    // clip do not overlap, nothing is drawn.
    if (SDL_RenderIsClipEnabled(m_renderer)) {
        SDL_Rect clip;
        SDL_RenderGetClipRect(m_renderer, &clip);
        if (!SDL_IntersectRect(&box, &clip, &area)) {
            return;
        }
    }
    // The scratch texture only grows: a 50×10 area then a 10×50 one leave it 50×50, and it is
    // reused for every smaller area.
    if (!m_scratch || area.w > m_scratchWidth || area.h > m_scratchHeight) {
        m_scratchWidth = std::max(area.w, m_scratchWidth);
        m_scratchHeight = std::max(area.h, m_scratchHeight);
        m_scratch.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, m_scratchWidth,
                                          m_scratchHeight));
        if (!m_scratch) {
            return;
        }
        // With no blending, the combined pixels replace the screen's exactly.
        SDL_SetTextureBlendMode(m_scratch.get(), SDL_BLENDMODE_NONE);
    }
    Surface screen(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!screen || SDL_RenderReadPixels(m_renderer, &area, SDL_PIXELFORMAT_ARGB8888, screen->pixels,
                                        screen->pitch) != 0) {
        return;
    }
    const SDL_Surface& pen = *figure.pixels;
    for (int y = 0; y < area.h; ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(screen->pixels) +
                                                     y * screen->pitch);
        const auto* in = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(pen.pixels) + (area.y - box.y + y) * pen.pitch);
        for (int x = 0; x < area.w; ++x) {
            const std::uint32_t bits = in[area.x - box.x + x];
            // Only pixels the figure covers flip; the colour bits are combined and the result is
            // forced opaque.
            if ((bits & kOpaque) != 0) {
                out[x] = kOpaque | ((out[x] ^ bits) & 0x00FFFFFFU);
            }
        }
    }
    const SDL_Rect source{0, 0, area.w, area.h};
    SDL_UpdateTexture(m_scratch.get(), &source, screen->pixels, screen->pitch);
    SDL_RenderCopy(m_renderer, m_scratch.get(), &source, &area);
}

} // namespace arv::sdl
