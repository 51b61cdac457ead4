// Pixel work shared by the window effects of both backends: a form's own drawing painted
// into a surface, the mask-pen tint, and bitmap files.
#include "platform/sdl/form_pixels.h"

#include <cmath>

#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::sdl {

namespace {

// The viewer draws a little beyond its box, so its backdrop is this much larger.
constexpr int kBackdropMargin = 4;

// Divides by kTwipsPerPixel and rounds to the nearest pixel, with halves going away from zero.
int toPixels(ui::Twips twips) {
    return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel));
}

// Takes red from the low byte, green from the next byte and blue from the one above it, then
// repacks them as ARGB with alpha forced to opaque. For example, 0x00FF8040 becomes 0xFF4080FF.
Uint32 argb(ui::Colour colour) {
    const Uint32 red = colour & 0xFFu;
    const Uint32 green = (colour >> 8) & 0xFFu;
    const Uint32 blue = (colour >> 16) & 0xFFu;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

} // namespace

Surface makeSurface(int width, int height, ui::Colour colour) {
    // When SDL cannot create the surface, the fill is skipped and the null surface is returned.
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface) {
        SDL_FillRect(surface.get(), nullptr, argb(colour));
    }
    return surface;
}

// The right and bottom edges are rounded on their own, and the size is the difference between the
// rounded edges. This way, two forms that touch in twips also touch in pixels, with no gap or
// overlap.
ui::PixelBox formPixels(const ui::Form& form) {
    const int left = toPixels(form.left());
    const int top = toPixels(form.top());
    return {left, top, toPixels(form.left() + form.width()) - left,
            toPixels(form.top() + form.height()) - top};
}

void paintFormDrawing(SDL_Surface* target, const ui::Form& form, int originX, int originY) {
    const ui::PixelBox box = formPixels(form);
    // Subtracting the origin moves the form's screen box into the target's coordinates.
    SDL_Rect rect{box.left - originX, box.top - originY, box.width, box.height};
    SDL_FillRect(target, &rect, argb(form.backColour()));
    const auto* picture = dynamic_cast<const SdlPicture*>(form.picture().get());
    if (picture) {
        // This changes the picture surface's own blend mode, and the change stays after the call.
        // Its pixels, alpha included, replace the back colour instead of blending over it.
        SDL_SetSurfaceBlendMode(picture->surface(), SDL_BLENDMODE_NONE);
        SDL_BlitScaled(picture->surface(), nullptr, target, &rect);
    }
}

void maskPixels(SDL_Surface* surface, ui::Colour tint) {
    const Uint32 mask = argb(tint);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are reached through pitch, because a row may be wider in bytes than w pixels. Each
        // pixel is read as 32 bits.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // The mask's alpha byte is always 0xFF, so each pixel keeps its own alpha.
            row[x] &= mask;
        }
    }
    SDL_UnlockSurface(surface);
}

Surface copyBackdropRegion(SDL_Surface* screen, const ui::PixelBox& box) {
    // Colour 0 gives opaque black. The blit clips to the screen, so whatever falls off the screen
    // keeps that black.
    Surface copy = makeSurface(box.width + kBackdropMargin, box.height + kBackdropMargin, 0);
    if (!copy) {
        return copy;
    }
    SDL_Rect source{box.left, box.top, copy->w, copy->h};
    SDL_Rect target{0, 0, copy->w, copy->h};
    // With blending off, the copy takes the screen's raw pixels. The screen keeps this blend mode
    // afterwards.
    SDL_SetSurfaceBlendMode(screen, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(screen, &source, copy.get(), &target);
    return copy;
}

// A plain 24-bit bitmap, which every reader takes.
bool saveBitmap(SDL_Surface* surface, const std::string& hostPath, std::string* error) {
    // Converting to BGR24 drops alpha. Both a failed conversion and a failed save leave their
    // reason in SDL_GetError.
    const Surface plain(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGR24, 0));
    if (!plain || SDL_SaveBMP(plain.get(), hostPath.c_str()) != 0) {
        if (error) {
            *error = hostPath + ": " + SDL_GetError();
        }
        return false;
    }
    return true;
}

} // namespace arv::sdl
