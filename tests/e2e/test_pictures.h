// The colour of one pixel of a screenshot, for end-to-end tests that look at the screen.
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

// The pixel at (x, y) of a picture file; nullopt when it cannot be read or is too small.
std::optional<Rgb> pixelAt(const std::string& path, int x, int y);

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
// Whether two picture files have the same pixels inside `rect`; false when either cannot be
// read or is too small.
bool sameInside(const std::string& pathA, const std::string& pathB, PixelRect rect);

} // namespace arv::test
