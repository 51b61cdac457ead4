// The size a picture file states in its first bytes, read before decoding so that a picture
// too large to hold is refused without being decoded.
#include "platform/ui/picture_header.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

namespace arv::ui {

namespace {

// What one format's reader makes of the start: not its format, or its format with the size
// it states (nullopt when the size lies beyond the start or the header is broken).
struct Reading {
    bool recognised = false;
    std::optional<PixelSize> size;
};

constexpr Reading kNotThisFormat{};
constexpr Reading kSizeNotFound{true, std::nullopt};

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kPngHeaderChunk = "IHDR";
constexpr std::size_t kPngChunkTypeAt = 12;
constexpr std::size_t kPngWidthAt = 16;
constexpr std::size_t kGifWidthAt = 6;
constexpr std::size_t kGifFlagsAt = 10;
constexpr std::size_t kGifBlocksAt = 13;
constexpr std::size_t kBmpHeaderSizeAt = 14;
constexpr std::size_t kBmpWidthAt = 18;
constexpr std::uint32_t kBmpCoreHeaderSize = 12;

std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t bigEndian16(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) << 8 | byteAt(bytes, at + 1);
}

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    return bigEndian16(bytes, at) << 16 | bigEndian16(bytes, at + 2);
}

std::uint32_t littleEndian16(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8;
}

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    return littleEndian16(bytes, at) | littleEndian16(bytes, at + 2) << 16;
}

int clampedSize(std::int64_t value) {
    constexpr std::int64_t kLargest = 0x7fffffff;
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kLargest));
}

Reading sized(std::int64_t width, std::int64_t height) {
    return {true, PixelSize{clampedSize(width), clampedSize(height)}};
}

Reading pngSize(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) {
        return kNotThisFormat;
    }
    if (bytes.size() < kPngWidthAt + 8 ||
        bytes.substr(kPngChunkTypeAt, kPngHeaderChunk.size()) != kPngHeaderChunk) {
        return kSizeNotFound;
    }
    return sized(bigEndian32(bytes, kPngWidthAt), bigEndian32(bytes, kPngWidthAt + 4));
}

// Past the data sub-blocks of a GIF extension starting at `at`; npos when they run past the
// start.
std::size_t pastGifSubBlocks(std::string_view bytes, std::size_t at) {
    while (at < bytes.size()) {
        const std::size_t length = byteAt(bytes, at);
        at += 1 + length;
        if (length == 0) {
            return at;
        }
    }
    return std::string_view::npos;
}

// The decoder makes a surface of the first image's size, so a GIF states the larger of its
// screen and that image.
Reading gifSize(std::string_view bytes) {
    if (!bytes.starts_with("GIF8")) {
        return kNotThisFormat;
    }
    if (bytes.size() < kGifBlocksAt) {
        return kSizeNotFound;
    }
    const std::uint32_t screenWidth = littleEndian16(bytes, kGifWidthAt);
    const std::uint32_t screenHeight = littleEndian16(bytes, kGifWidthAt + 2);
    const std::uint32_t flags = byteAt(bytes, kGifFlagsAt);
    std::size_t at = kGifBlocksAt + ((flags & 0x80u) ? 3u << ((flags & 7u) + 1) : 0u);
    constexpr char kExtension = 0x21;
    constexpr char kImage = 0x2c;
    constexpr std::size_t kImageDescriptorBytes = 10;
    while (at < bytes.size() && bytes[at] == kExtension) {
        at = pastGifSubBlocks(bytes, at + 2);
    }
    if (at >= bytes.size()) {
        return kSizeNotFound;
    }
    if (bytes[at] != kImage) {
        return sized(screenWidth, screenHeight);
    }
    if (at + kImageDescriptorBytes > bytes.size()) {
        return kSizeNotFound;
    }
    return sized(std::max(screenWidth, littleEndian16(bytes, at + 5)),
                 std::max(screenHeight, littleEndian16(bytes, at + 7)));
}

// A bottom-up bitmap states a negative height; the old core header states 16-bit sizes.
Reading bmpSize(std::string_view bytes) {
    if (!bytes.starts_with("BM")) {
        return kNotThisFormat;
    }
    if (bytes.size() < kBmpWidthAt + 8) {
        return kSizeNotFound;
    }
    if (littleEndian32(bytes, kBmpHeaderSizeAt) == kBmpCoreHeaderSize) {
        return sized(littleEndian16(bytes, kBmpWidthAt), littleEndian16(bytes, kBmpWidthAt + 2));
    }
    const auto width = static_cast<std::int32_t>(littleEndian32(bytes, kBmpWidthAt));
    const auto height = static_cast<std::int32_t>(littleEndian32(bytes, kBmpWidthAt + 4));
    return sized(std::llabs(width), std::llabs(height));
}

// Recognised as the decoder does: the marker byte, a known version and run-length encoding.
Reading pcxSize(std::string_view bytes) {
    constexpr std::size_t kPcxHeaderBytes = 12;
    if (bytes.size() < 3 || bytes[0] != 0x0a || bytes[2] != 1 ||
        std::string_view("\0\2\3\5", 4).find(bytes[1]) == std::string_view::npos) {
        return kNotThisFormat;
    }
    if (bytes.size() < kPcxHeaderBytes) {
        return kSizeNotFound;
    }
    const auto signed16 = [&bytes](std::size_t at) {
        return static_cast<std::int16_t>(littleEndian16(bytes, at));
    };
    return sized(signed16(8) - signed16(4) + 1, signed16(10) - signed16(6) + 1);
}

bool isJpegFrameMarker(std::uint32_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool isStandaloneJpegMarker(std::uint32_t marker) {
    return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8);
}

// Walks the segments to the frame header; stray bytes before a marker are passed over, as
// the decoder does.
Reading jpegSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8\xff")) {
        return kNotThisFormat;
    }
    std::size_t at = 2;
    while (true) {
        at = bytes.find('\xff', at);
        if (at == std::string_view::npos) {
            return kSizeNotFound;
        }
        while (at < bytes.size() && bytes[at] == '\xff') {
            ++at;
        }
        if (at + 3 > bytes.size()) {
            return kSizeNotFound;
        }
        const std::uint32_t marker = byteAt(bytes, at);
        if (isStandaloneJpegMarker(marker)) {
            ++at;
            continue;
        }
        if (isJpegFrameMarker(marker)) {
            if (at + 8 > bytes.size()) {
                return kSizeNotFound;
            }
            return sized(bigEndian16(bytes, at + 6), bigEndian16(bytes, at + 4));
        }
        at += 1 + bigEndian16(bytes, at + 1);
    }
}

Reading readingOf(std::string_view fileStart) {
    constexpr std::array kReaders{pngSize, gifSize, bmpSize, pcxSize, jpegSize};
    for (auto reader : kReaders) {
        if (const Reading reading = reader(fileStart); reading.recognised) {
            return reading;
        }
    }
    return kNotThisFormat;
}

std::string sizeText(PixelSize size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

} // namespace

std::optional<PixelSize> statedPictureSize(std::string_view fileStart) {
    return readingOf(fileStart).size;
}

bool tooLargeToDecode(PixelSize size) {
    return static_cast<long long>(size.width) * size.height > kMaxPicturePixels;
}

std::optional<std::string> refusalOf(std::string_view fileStart) {
    const Reading reading = readingOf(fileStart);
    if (!reading.recognised) {
        return std::nullopt;
    }
    if (!reading.size) {
        return "no picture size in the first " + std::to_string(kPictureHeaderBytes / 1024) +
               " KiB";
    }
    if (tooLargeToDecode(*reading.size)) {
        return sizeText(*reading.size) + " pixels, more than " +
               std::to_string(kMaxPicturePixels / 1'000'000) + " megapixels";
    }
    return std::nullopt;
}

} // namespace arv::ui
