// Pictures for end-to-end tests: solid-colour PNG files made with the ffmpeg command, and
// the colour of one pixel of a screenshot.
#include "tests/e2e/test_pictures.h"

#include <SDL.h>

#include "platform/posix/posix_process_launcher.h"
#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::test {

bool makeSolidPicture(const std::string& path, const std::string& colour, int width, int height) {
    LaunchRequest request;
    request.program = "/usr/bin/ffmpeg";
    request.arguments = {request.program,
                         "-loglevel",
                         "error",
                         "-y",
                         "-f",
                         "lavfi",
                         "-i",
                         "color=c=" + colour + ":s=" + std::to_string(width) + "x" +
                             std::to_string(height),
                         "-frames:v",
                         "1",
                         path};
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    return result.started && result.exitCode == 0;
}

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
