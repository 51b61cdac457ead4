// What the runtime needs of a graphics backend: fonts, text measurement and decoded pictures.
#pragma once

#include <cstdint>
#include <functional>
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

struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// Pictures with more pixels than this are refused without being decoded: one would hold
// hundreds of megabytes and freeze the browser for seconds.
inline constexpr long long kMaxPicturePixels = 50'000'000;

// A decoded picture. Backends derive from it to keep their pixels. Its size is the file's
// natural size; the pixels kept may be fewer, for a picture decoded for a smaller box.
class Picture {
public:
    Picture(int widthPixels, int heightPixels)
        : m_width(widthPixels), m_height(heightPixels), m_kept{widthPixels, heightPixels} {}
    Picture(int widthPixels, int heightPixels, PixelSize kept)
        : m_width(widthPixels), m_height(heightPixels), m_kept(kept) {}
    virtual ~Picture() = default;
    int widthPixels() const { return m_width; }
    int heightPixels() const { return m_height; }
    PixelSize keptSize() const { return m_kept; }

private:
    int m_width;
    int m_height;
    PixelSize m_kept;
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // The size of `text` drawn in `font` on one line per line break ("\r\n" or "\n").
    virtual TextExtent measureText(const FontSpec& font, std::string_view text) = 0;
};

// How soon a picture decoded in the background is wanted: for a box on the screen now, or for
// one the player is likely to reach next.
enum class Urgency { Now, Ahead };

class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;
    // Decodes a PNG, JPEG, GIF, BMP or PCX file given by host path; nullptr and `error` when
    // the file cannot be read or decoded.
    virtual std::shared_ptr<const Picture> loadPicture(const std::string& hostPath,
                                                       std::string* error = nullptr) = 0;
    // As loadPicture, for a picture that is never drawn larger than `box`: a decoder may keep
    // only the pixels of the picture fitted into the box.
    virtual std::shared_ptr<const Picture> loadPictureFor(const std::string& hostPath,
                                                          [[maybe_unused]] PixelSize box,
                                                          std::string* error = nullptr) {
        return loadPicture(hostPath, error);
    }
    // Whether loadPictureFor(hostPath, box) answers without decoding on the spot. A decoder
    // with a background decoder starts on a picture it does not hold yet and answers false;
    // its ready listener hears, on the user-interface thread, when pictures have arrived.
    virtual bool prepareFor([[maybe_unused]] const std::string& hostPath,
                            [[maybe_unused]] PixelSize box, [[maybe_unused]] Urgency urgency) {
        return true;
    }
    virtual void setReadyListener([[maybe_unused]] std::function<void()> listener) {}
};

} // namespace arv::ui
