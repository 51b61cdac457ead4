// What the runtime needs of a graphics backend: fonts, text measurement and decoded pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace arv::ui {

// Geometry is in twips, 1/1440 inch; the screen has 15 twips to the pixel.
using Twips = double;
inline constexpr double kTwipsPerPixel = 15.0;

// One number red + 256 × green + 65536 × blue.
using Colour = std::uint32_t;

inline constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) +
           65536u * static_cast<Colour>(blue);
}

struct FontSpec {
    std::string name;  // the name asked for; the backend finds the nearest face
    double size = 8.0; // points
    bool bold = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

struct TextExtent {
    Twips width = 0;
    Twips height = 0;
};

// A decoded picture. Backends derive from it to keep their pixels.
class Picture {
public:
    Picture(int widthPixels, int heightPixels) : m_width(widthPixels), m_height(heightPixels) {}
    virtual ~Picture() = default;
    int widthPixels() const { return m_width; }
    int heightPixels() const { return m_height; }

private:
    int m_width;
    int m_height;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The size of `text` drawn in `font` on one line per line break ("\r\n" or "\n").
    virtual TextExtent measureText(const FontSpec& font, std::string_view text) = 0;
};

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Decodes a PNG, JPEG, GIF, BMP or PCX file given by host path; nullptr and `error` when
    // the file cannot be read or decoded.
    virtual std::shared_ptr<const Picture> loadPicture(const std::string& hostPath,
                                                       std::string* error = nullptr) = 0;
};

} // namespace arv::ui
