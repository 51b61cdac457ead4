// Turns a copy of the composited frame the way the screen shows it, so a screenshot of a
// turned screen is the picture a person sees on it.
#include "platform/sdl/surface_turn.h"

namespace arv::sdl {

SDL_Surface* turnedSurface(SDL_Surface* source, ui::ScreenRotation rotation) {
    const ui::PixelSize physical = ui::turnedSize(rotation, ui::PixelSize{source->w, source->h});
    SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, physical.width, physical.height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!turned) {
        return nullptr;
    }
    SDL_LockSurface(source);
    SDL_LockSurface(turned);
    for (int y = 0; y < physical.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(turned->pixels) +
                                              static_cast<std::ptrdiff_t>(y) * turned->pitch);
        for (int x = 0; x < physical.width; ++x) {
            const ui::PixelPoint from = ui::toTurnedPixel(
                rotation, physical, ui::PixelPoint{static_cast<double>(x), static_cast<double>(y)});
            const auto* sourceRow = reinterpret_cast<const Uint32*>(
                static_cast<const Uint8*>(source->pixels) +
                static_cast<std::ptrdiff_t>(from.y) * source->pitch);
            row[x] = sourceRow[static_cast<int>(from.x)];
        }
    }
    SDL_UnlockSurface(turned);
    SDL_UnlockSurface(source);
    return turned;
}

} // namespace arv::sdl
