// Picture decoding with SDL2_image; pictures keep their pixels as an ARGB8888 surface that
// the renderer turns into a texture. Needs no window.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/ui/graphics.h"

namespace arv::sdl {

class SdlPicture final : public ui::Picture {
public:
    // Takes ownership of an ARGB8888 surface; the picture's natural size is the surface's.
    explicit SdlPicture(SDL_Surface* surface);
    // Takes ownership of an ARGB8888 surface kept smaller than the file's natural size.
    SdlPicture(SDL_Surface* surface, ui::PixelSize natural);
    ~SdlPicture() override;
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;

    SDL_Surface* surface() const { return m_surface; }

private:
    SDL_Surface* m_surface;
};

// SDL2_image initialises the formats' decoders on the first picture. A picture whose header
// states more than ui::kMaxPicturePixels is refused before decoding (see checked_picture_load.h).
// Several threads may decode at the same time.
class SdlPictureDecoder final : public ui::PictureDecoder {
public:
    std::shared_ptr<const ui::Picture> loadPicture(const std::string& hostPath,
                                                   std::string* error = nullptr) override;
    std::shared_ptr<const ui::Picture> loadPictureFor(const std::string& hostPath,
                                                      ui::PixelSize box,
                                                      std::string* error = nullptr) override;

private:
    std::shared_ptr<const ui::Picture> decode(const std::string& hostPath,
                                              std::optional<ui::PixelSize> box, std::string* error);
};

} // namespace arv::sdl
