// Every picture SDL2_image decodes for us goes through here: the size its header states is
// checked first, so a small file claiming a huge picture is refused before any allocation.
#include "platform/sdl/checked_picture_load.h"

#include <optional>

#include <SDL_image.h>

#include "platform/ui/picture_header.h"

namespace arv::sdl {

namespace {

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

// Reads the start of `source` and goes back to where it began; nullopt when it cannot go back.
std::optional<std::string> startOf(SDL_RWops* source) {
    const Sint64 begin = SDL_RWtell(source);
    std::string start(ui::kPictureHeaderBytes, '\0');
    start.resize(SDL_RWread(source, start.data(), 1, start.size()));
    if (begin < 0 || SDL_RWseek(source, begin, RW_SEEK_SET) != begin) {
        return std::nullopt;
    }
    return start;
}

// Takes ownership of `source`.
SDL_Surface* decodeChecked(SDL_RWops* source, const char* type, const std::string& name,
                           std::string* error) {
    if (!source) {
        setError(error, name + ": " + SDL_GetError());
        return nullptr;
    }
    const std::optional<std::string> start = startOf(source);
    const std::optional<std::string> refusal =
        start ? ui::refusalOf(*start) : std::optional<std::string>("cannot read its start");
    if (refusal) {
        SDL_RWclose(source);
        setError(error, name + ": " + *refusal);
        return nullptr;
    }
    SDL_Surface* decoded = IMG_LoadTyped_RW(source, 1, type);
    if (!decoded) {
        setError(error, name + ": " + IMG_GetError());
    }
    return decoded;
}

} // namespace

SDL_Surface* loadCheckedPicture(const std::string& hostPath, std::string* error) {
    const auto dot = hostPath.rfind('.');
    const char* extension = dot == std::string::npos ? nullptr : hostPath.c_str() + dot + 1;
    return decodeChecked(SDL_RWFromFile(hostPath.c_str(), "rb"), extension, hostPath, error);
}

SDL_Surface* loadCheckedPicture(const void* bytes, int size, const std::string& source,
                                std::string* error) {
    return decodeChecked(SDL_RWFromConstMem(bytes, size), nullptr, source, error);
}

} // namespace arv::sdl
