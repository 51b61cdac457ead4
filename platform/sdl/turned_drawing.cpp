// Drawing for a turned screen: rectangles and pictures of the forms' upright picture, turned
// clockwise onto the physical screen, and the screen turned back into the forms' picture.
#include "platform/sdl/turned_drawing.h"

#include <cstddef>
#include <memory>

namespace arv::sdl {

namespace {

// Frees the ARGB8888 copy that turnedSurface makes of a source in another format.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Uint32* rowOf(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

// The physical screen is filled row by row, each pixel fetched from where it lies upright.
void copyTurned(SDL_Surface* source, SDL_Surface* turned, ui::ScreenRotation rotation) {
    const ui::PixelSize size{turned->w, turned->h};
    for (int y = 0; y < size.height; ++y) {
        Uint32* row = rowOf(turned, y);
        for (int x = 0; x < size.width; ++x) {
            // Each target pixel is pulled from its source position, so every one is written
            // exactly once, with no gaps.
            const ui::PixelPoint from = ui::toTurnedPixel(
                rotation, size, ui::PixelPoint{static_cast<double>(x), static_cast<double>(y)});
            row[x] = rowOf(source, static_cast<int>(from.y))[static_cast<int>(from.x)];
        }
    }
}

} // namespace

// A quarter turn on a 480×640 physical screen moves the upright rect {10,20,30,40} to
// {420,10,40,30}; quarter turns swap width and height.
SDL_Rect toScreenRect(ui::ScreenRotation rotation, ui::PixelSize screen, const SDL_Rect& rect) {
    switch (rotation) {
    case ui::ScreenRotation::Quarter:
        return {screen.width - rect.y - rect.h, rect.x, rect.h, rect.w};
    case ui::ScreenRotation::Half:
        return {screen.width - rect.x - rect.w, screen.height - rect.y - rect.h, rect.w, rect.h};
    case ui::ScreenRotation::ThreeQuarters:
        return {rect.y, screen.height - rect.x - rect.w, rect.h, rect.w};
    case ui::ScreenRotation::Upright:
        break;
    }
    // Upright returns the rect unchanged.
    return rect;
}

SDL_Surface* turnedSurface(SDL_Surface* source, ui::ScreenRotation rotation) {
    OwnedSurface converted;
    // copyTurned reads the pixels as 32-bit ARGB8888, so any other format is converted first; the
    // copy is freed on return.
    if (source->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) {
            return nullptr;
        }
        source = converted.get();
    }
    const ui::PixelSize size = ui::turnedSize(rotation, ui::PixelSize{source->w, source->h});
    SDL_Surface* turned =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!turned) {
        return nullptr;
    }
    SDL_LockSurface(source);
    copyTurned(source, turned, rotation);
    SDL_UnlockSurface(source);
    return turned;
}

// Quarter and three-quarters undo each other; half and upright are their own reverse.
ui::ScreenRotation reverseOf(ui::ScreenRotation rotation) {
    switch (rotation) {
    case ui::ScreenRotation::Quarter:
        return ui::ScreenRotation::ThreeQuarters;
    case ui::ScreenRotation::ThreeQuarters:
        return ui::ScreenRotation::Quarter;
    default:
        return rotation;
    }
}

} // namespace arv::sdl
