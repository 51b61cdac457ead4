// The colour of one pixel of a screenshot, for end-to-end tests that look at the screen.
#include "tests/e2e/test_pictures.h"

#include <SDL.h>

#include <memory>

#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::test {

namespace {

// The cast gives null when loading fails or the loaded picture is not an SdlPicture; callers treat
// both as unreadable.
std::shared_ptr<const sdl::SdlPicture> readPicture(const std::string& path) {
    sdl::SdlPictureDecoder decoder;
    return std::dynamic_pointer_cast<const sdl::SdlPicture>(decoder.loadPicture(path));
}

bool holds(const sdl::SdlPicture& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.widthPixels() && y < picture.heightPixels();
}

// Indexes the row as 32-bit pixels, with the pitch counted in bytes per row. Callers check holds()
// first, since no bounds are checked here.
Rgb colourAt(const sdl::SdlPicture& picture, int x, int y) {
    SDL_Surface* surface = picture.surface();
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
    Rgb rgb;
    SDL_GetRGB(pixel, surface->format, &rgb.red, &rgb.green, &rgb.blue);
    return rgb;
}

} // namespace

std::optional<Rgb> pixelAt(const std::string& path, int x, int y) {
    const auto picture = readPicture(path);
    if (!picture || !holds(*picture, x, y)) {
        return std::nullopt;
    }
    return colourAt(*picture, x, y);
}

bool sameInside(const std::string& pathA, const std::string& pathB, PixelRect rect) {
    const auto a = readPicture(pathA);
    const auto b = readPicture(pathB);
    // Right and bottom are inclusive, so {10, 20, 5, 5} gives right 14 and bottom 24. Only that
    // far corner is checked against both pictures before the loop compares every pixel.
    const int right = rect.left + rect.width - 1;
    const int bottom = rect.top + rect.height - 1;
    if (!a || !b || !holds(*a, right, bottom) || !holds(*b, right, bottom)) {
        return false;
    }
    for (int y = rect.top; y <= bottom; ++y) {
        for (int x = rect.left; x <= right; ++x) {
            if (!(colourAt(*a, x, y) == colourAt(*b, x, y))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace arv::test
