// Pixel work shared by the window effects of both backends: a form's own drawing painted
// into a surface, the mask-pen tint, and bitmap files.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "platform/ui/window_effects.h"

namespace arv::sdl {

struct SurfaceDestroyer {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDestroyer>;

// An ARGB8888 surface of one opaque colour; nullptr when SDL cannot make it.
Surface makeSurface(int width, int height, ui::Colour colour);

// The form's rectangle in screen pixels, its edges rounded as the compositor rounds them.
ui::PixelBox formPixels(const ui::Form& form);

// Paints the form's back colour and picture (stretched over the form) into `target`, whose
// top left corner is the screen pixel (originX, originY).
void paintFormDrawing(SDL_Surface* target, const ui::Form& form, int originX, int originY);

// Each pixel becomes the bitwise AND of `tint` and the pixel, as a mask pen draws.
void maskPixels(SDL_Surface* surface, ui::Colour tint);

// A (width + 4) × (height + 4) copy of `screen` (whose corner is screen pixel 0, 0) from the
// box's corner; what lies off `screen` stays black.
Surface copyBackdropRegion(SDL_Surface* screen, const ui::PixelBox& box);

bool saveBitmap(SDL_Surface* surface, const std::string& hostPath, std::string* error);

} // namespace arv::sdl
