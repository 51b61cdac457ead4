// Pictures made into the 3D viewer's textures: decoded with SDL2_image, converted to ARGB
// and, for a box far smaller than the picture, shrunk first so filtering stays cheap and calm.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/sdl/cabinet_model.h"

namespace arv::sdl {

// Takes ownership of `surface` (any format; null gives null). With `maxSide` above 0 the
// texture's longer side is at most that, the proportions kept.
std::shared_ptr<const CabinetTexture> textureFromSurface(SDL_Surface* surface, int maxSide = 0);

// The picture file at `hostPath` as a texture, or null when it cannot be decoded.
std::shared_ptr<const CabinetTexture> loadTexture(const std::string& hostPath, int maxSide = 0);

} // namespace arv::sdl
