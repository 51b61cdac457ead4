// A picture with a gradient for the SDL benchmarks, so that drawing or scaling it costs what a
// real picture costs and the screen under it is not one colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <SDL.h>

#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::bench {

inline std::shared_ptr<const ui::Picture> gradientPicture(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < width; ++x) {
            row[x] = 0xFF000000u | static_cast<std::uint32_t>((x * 255 / width) << 16) |
                     static_cast<std::uint32_t>((y * 255 / height) << 8) | 0x40u;
        }
    }
    return std::make_shared<sdl::SdlPicture>(surface);
}

} // namespace arv::bench
