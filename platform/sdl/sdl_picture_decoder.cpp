// Pictures are converted to one pixel format on load so drawing never converts again, and
// shrunk to the box they are drawn in so a huge file costs its decode once, not its memory.
#include "platform/sdl/sdl_picture_decoder.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include <SDL_image.h>

#include "platform/sdl/checked_picture_load.h"
#include "platform/sdl/surface_shrink.h"
#include "platform/ui/picture_header.h"

namespace arv::sdl {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

std::string sizeText(ui::PixelSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

std::string tooLargeText(const std::string& hostPath, ui::PixelSize size) {
    return hostPath + ": " + sizeText(size) + " pixels, more than " +
           std::to_string(ui::kMaxPicturePixels / 1'000'000) + " megapixels";
}

// The picture fitted into the box, keeping its proportions, never larger than it is.
ui::PixelSize keptSizeFor(ui::PixelSize natural, ui::PixelSize box) {
    const double scale = std::min({1.0, static_cast<double>(box.width) / natural.width,
                                   static_cast<double>(box.height) / natural.height});
    const auto side = [scale](int length) {
        return std::max(1, static_cast<int>(std::lround(scale * length)));
    };
    return {side(natural.width), side(natural.height)};
}

// SDL2_image sets up a format's library on its first use without a lock; setting all of them
// up once lets several threads decode at the same time.
void setUpFormatsOnce() {
    static std::once_flag done;
    std::call_once(done,
                   [] { IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG | IMG_INIT_TIF | IMG_INIT_WEBP); });
}

} // namespace

SdlPicture::SdlPicture(SDL_Surface* surface)
    : ui::Picture(surface->w, surface->h), m_surface(surface) {}

SdlPicture::SdlPicture(SDL_Surface* surface, ui::PixelSize natural)
    : ui::Picture(natural.width, natural.height, {surface->w, surface->h}), m_surface(surface) {}

SdlPicture::~SdlPicture() {
    SDL_FreeSurface(m_surface);
}

std::shared_ptr<const ui::Picture> SdlPictureDecoder::loadPicture(const std::string& hostPath,
                                                                  std::string* error) {
    return decode(hostPath, std::nullopt, error);
}

std::shared_ptr<const ui::Picture> SdlPictureDecoder::loadPictureFor(const std::string& hostPath,
                                                                     ui::PixelSize box,
                                                                     std::string* error) {
    return decode(hostPath, box, error);
}

std::shared_ptr<const ui::Picture> SdlPictureDecoder::decode(const std::string& hostPath,
                                                             std::optional<ui::PixelSize> box,
                                                             std::string* error) {
    setUpFormatsOnce();
    SDL_Surface* loaded = loadCheckedPicture(hostPath, error);
    if (!loaded) {
        return nullptr;
    }
    const ui::PixelSize natural{loaded->w, loaded->h};
    // Formats whose size we do not read from their start are only measured by decoding them.
    if (ui::tooLargeToDecode(natural)) {
        SDL_FreeSurface(loaded);
        setError(error, tooLargeText(hostPath, natural));
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        setError(error, hostPath + ": " + SDL_GetError());
        return nullptr;
    }
    const ui::PixelSize kept = box ? keptSizeFor(natural, *box) : natural;
    if (kept == natural) {
        return std::make_shared<SdlPicture>(converted);
    }
    SDL_Surface* shrunk = shrunkSurface(converted, kept);
    SDL_FreeSurface(converted);
    if (!shrunk) {
        setError(error, hostPath + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<SdlPicture>(shrunk, natural);
}

} // namespace arv::sdl
