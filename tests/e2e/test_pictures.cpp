// The colour of one pixel of a screenshot, for end-to-end tests that look at the screen.
#include "tests/e2e/test_pictures.h"

#include <SDL.h>

#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::test {

std::optional<Rgb> pixelAt(const std::string& path, int x, int y) {
    sdl::SdlPictureDecoder decoder;
    const auto picture =
        std::dynamic_pointer_cast<const sdl::SdlPicture>(decoder.loadPicture(path));
    if (!picture || x < 0 || y < 0 || x >= picture->widthPixels() || y >= picture->heightPixels()) {
        return std::nullopt;
    }
    SDL_Surface* surface = picture->surface();
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Rgb rgb;
    SDL_GetRGB(pixel, surface->format, &rgb.red, &rgb.green, &rgb.blue);
    return rgb;
}

} // namespace arv::test
