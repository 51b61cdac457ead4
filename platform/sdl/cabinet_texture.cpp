// Pictures made into the 3D viewer's textures.
#include "platform/sdl/cabinet_texture.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/checked_picture_load.h"
#include "platform/sdl/surface_shrink.h"

namespace arv::sdl {

namespace {

// Takes ownership of surface. The original is freed only when a shrunk copy is made; if shrinking
// fails, the original is returned unchanged.
SDL_Surface* shrunkToSide(SDL_Surface* surface, int maxSide) {
    const int longer = std::max(surface->w, surface->h);
    if (maxSide <= 0 || longer <= maxSide) {
        return surface;
    }
    // Proportions are kept: 1000×500 with maxSide 200 gives 200×100. max(1, …) keeps a thin side
    // from reaching zero, so 1000×3 gives 200×1.
    const ui::PixelSize size{std::max(1, surface->w * maxSide / longer),
                             std::max(1, surface->h * maxSide / longer)};
    SDL_Surface* shrunk = shrunkSurface(surface, size);
    if (!shrunk) {
        return surface;
    }
    SDL_FreeSurface(surface);
    return shrunk;
}

} // namespace

std::shared_ptr<const CabinetTexture> textureFromSurface(SDL_Surface* surface, int maxSide) {
    if (!surface) {
        return nullptr;
    }
    // The original is freed once converted. A surface already in ARGB8888 is used as is.
    SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (converted != surface) {
        SDL_FreeSurface(surface);
    }
    // A failed conversion or empty surface gives null. SDL_FreeSurface ignores null.
    if (!converted || converted->w <= 0 || converted->h <= 0) {
        SDL_FreeSurface(converted);
        return nullptr;
    }
    converted = shrunkToSide(converted, maxSide);
    auto texture = std::make_shared<CabinetTexture>();
    texture->width = converted->w;
    texture->height = converted->h;
    texture->pixels.resize(static_cast<std::size_t>(converted->w) * converted->h);
    // Rows are copied one at a time because the surface pitch may be wider than width × 4.
    for (int row = 0; row < converted->h; ++row) {
        std::memcpy(texture->pixels.data() + static_cast<std::size_t>(row) * converted->w,
                    static_cast<const std::uint8_t*>(converted->pixels) +
                        static_cast<std::ptrdiff_t>(row) * converted->pitch,
                    static_cast<std::size_t>(converted->w) * 4);
    }
    SDL_FreeSurface(converted);
    return texture;
}

std::shared_ptr<const CabinetTexture> loadTexture(const std::string& hostPath, int maxSide) {
    // Decoding goes through loadCheckedPicture. A null result gives a null texture.
    return textureFromSurface(loadCheckedPicture(hostPath), maxSide);
}

} // namespace arv::sdl
