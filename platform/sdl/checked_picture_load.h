// Every picture SDL2_image decodes for us goes through here: the size its header states is
// checked first, so a small file claiming a huge picture is refused before any allocation.
#pragma once

#include <string>

#include <SDL.h>

namespace arv::sdl {

// The picture file at `hostPath` as decoded by SDL2_image (the file's extension names the
// format where its bytes do not), or null with `error` (prefixed by the path) when it is
// refused or cannot be decoded.
SDL_Surface* loadCheckedPicture(const std::string& hostPath, std::string* error = nullptr);

// As above for picture bytes in memory; `source` names them in the error.
SDL_Surface* loadCheckedPicture(const void* bytes, int size, const std::string& source,
                                std::string* error = nullptr);

} // namespace arv::sdl
