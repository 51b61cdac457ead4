// The size a picture file states in its first bytes, read before decoding so that a picture
// too large to hold is refused without being decoded.
#include "platform/ui/picture_header.h"

#include <cstdint>
#include <cstdlib>

namespace arv::ui {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kPngHeaderChunk = "IHDR";
constexpr std::size_t kPngChunkTypeAt = 12;
constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kGifWidthAt = 6;
constexpr std::size_t kBmpWidthAt = 18;

std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 |
           byteAt(bytes, at + 3);
}

std::uint32_t littleEndian16(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    return littleEndian16(bytes, at) | littleEndian16(bytes, at + 2) << 16;
}

int clampedSize(std::int64_t value) {
    constexpr std::int64_t kLargest = 0x7fffffff;
    return static_cast<int>(value > kLargest ? kLargest : value);
}

std::optional<PixelSize> pngSize(std::string_view bytes) {
    if (bytes.size() < kPngWidthAt + 8 || !bytes.starts_with(kPngSignature) ||
        bytes.substr(kPngChunkTypeAt, kPngHeaderChunk.size()) != kPngHeaderChunk) {
        return std::nullopt;
    }
    return PixelSize{clampedSize(bigEndian32(bytes, kPngWidthAt)),
                     clampedSize(bigEndian32(bytes, kPngWidthAt + 4))};
}

std::optional<PixelSize> gifSize(std::string_view bytes) {
    if (bytes.size() < kGifWidthAt + 4 || !bytes.starts_with("GIF8")) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(littleEndian16(bytes, kGifWidthAt)),
                     static_cast<int>(littleEndian16(bytes, kGifWidthAt + 2))};
}

// A bottom-up bitmap states a negative height.
std::optional<PixelSize> bmpSize(std::string_view bytes) {
    if (bytes.size() < kBmpWidthAt + 8 || !bytes.starts_with("BM")) {
        return std::nullopt;
    }
    const auto width = static_cast<std::int32_t>(littleEndian32(bytes, kBmpWidthAt));
    const auto height = static_cast<std::int32_t>(littleEndian32(bytes, kBmpWidthAt + 4));
    return PixelSize{clampedSize(std::llabs(width)), clampedSize(std::llabs(height))};
}

} // namespace

std::optional<PixelSize> statedPictureSize(std::string_view fileStart) {
    for (auto reader : {pngSize, gifSize, bmpSize}) {
        if (const auto size = reader(fileStart)) {
            return size;
        }
    }
    return std::nullopt;
}

bool tooLargeToDecode(PixelSize size) {
    return static_cast<long long>(size.width) * size.height > kMaxPicturePixels;
}

} // namespace arv::ui
