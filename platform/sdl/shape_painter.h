// Draws the shape controls that are more than a copied rectangle: ovals and circles, and any
// shape combined with the screen by OR or exclusive-or. Each figure is drawn once into a
// small texture and reused while its look stays the same.
#pragma once

#include <compare>
#include <map>
#include <memory>

#include <SDL.h>

#include "platform/ui/control.h"
#include "platform/ui/screen_rotation.h"

namespace arv::sdl {

class ShapePainter final {
public:
    explicit ShapePainter(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // Whether the renderer's own rectangle fills draw `control` exactly.
    static bool isPlainRectangle(const ui::Control& control);
    // The pixels a figure covers: a circle is a square centred in `rect`, and a pen wider
    // than one pixel is centred on the outline, so even a shape under a pixel shows.
    static SDL_Rect figureBox(const ui::Control& control, const SDL_Rect& rect);
    // Draws `control` over `rect` (pixels of the forms' upright picture) into the current
    // target, inside its clip, turned onto a physical screen of `screen` size.
    void draw(const ui::Control& control, const SDL_Rect& rect, ui::ScreenRotation rotation,
              ui::PixelSize screen);

private:
    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDestroyer>;
    struct SurfaceDestroyer {
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    };
    using Surface = std::unique_ptr<SDL_Surface, SurfaceDestroyer>;
    struct Look {
        ui::ShapeType type;
        int width;
        int height;
        int border;
        ui::Colour borderColour;
        ui::Colour fillColour;
        bool filled;
        ui::ScreenRotation rotation;
        auto operator<=>(const Look&) const = default;
    };
    struct Figure {
        Surface pixels;
        Texture texture;
    };

    const Figure* figure(const Look& look);
    void combineXor(const Figure& figure, const SDL_Rect& box);

    SDL_Renderer* m_renderer;
    std::map<Look, Figure> m_figures;
    Texture m_scratch;
    int m_scratchWidth = 0;
    int m_scratchHeight = 0;
};

} // namespace arv::sdl
