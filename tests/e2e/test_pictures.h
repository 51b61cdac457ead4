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

} // namespace arv::test
