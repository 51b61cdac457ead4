// Picture decoding with SDL2_image; pictures keep their pixels as an ARGB8888 surface that
// the renderer turns into a texture. Needs no window.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/ui/graphics.h"

namespace arv::sdl {

class SdlPicture final : public ui::Picture {
public:
    // Takes ownership of an ARGB8888 surface.
    explicit SdlPicture(SDL_Surface* surface);
    ~SdlPicture() override;
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;

    SDL_Surface* surface() const { return m_surface; }

private:
    SDL_Surface* m_surface;
};

// SDL2_image initialises each format's decoder the first time it is needed.
class SdlPictureDecoder final : public ui::PictureDecoder {
public:
    std::shared_ptr<const ui::Picture> loadPicture(const std::string& hostPath,
                                                   std::string* error = nullptr) override;
};

} // namespace arv::sdl
