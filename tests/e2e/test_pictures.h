// Pictures for end-to-end tests: solid-colour PNG files made with the ffmpeg command, and
// the colour of one pixel of a screenshot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace arv::test {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Writes a width × height PNG of one colour ("red", "0x2040ff"); false when ffmpeg failed.
bool makeSolidPicture(const std::string& path, const std::string& colour, int width, int height);
// The pixel at (x, y) of a picture file; nullopt when it cannot be read or is too small.
std::optional<Rgb> pixelAt(const std::string& path, int x, int y);

} // namespace arv::test
