// Pictures are converted to one pixel format on load so drawing never converts again.
#include "platform/sdl/sdl_picture_decoder.h"

#include <SDL_image.h>

namespace arv::sdl {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

} // namespace

SdlPicture::SdlPicture(SDL_Surface* surface)
    : ui::Picture(surface->w, surface->h), m_surface(surface) {}

SdlPicture::~SdlPicture() {
    SDL_FreeSurface(m_surface);
}

std::shared_ptr<const ui::Picture> SdlPictureDecoder::loadPicture(const std::string& hostPath,
                                                                  std::string* error) {
    SDL_Surface* loaded = IMG_Load(hostPath.c_str());
    if (!loaded) {
        setError(error, hostPath + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        setError(error, hostPath + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<SdlPicture>(converted);
}

} // namespace arv::sdl
