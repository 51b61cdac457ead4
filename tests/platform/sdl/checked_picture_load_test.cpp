// Tiny picture files whose headers claim huge sizes are refused before decoding, by the
// picture decoder and by the 3D viewer's textures alike; ordinary pictures still load.
#include "platform/sdl/checked_picture_load.h"

#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/cabinet_texture.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "tests/support/temp_folder.h"

namespace arv::sdl {
namespace {

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index) {
        text += static_cast<char>(value >> (8 * index) & 0xffu);
    }
    return text;
}

std::string bigEndian32(std::uint32_t value) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        text += static_cast<char>(value >> shift & 0xffu);
    }
    return text;
}

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string pngChunk(std::string_view type, std::string_view data) {
    const std::string body = std::string(type) + std::string(data);
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + body + bigEndian32(crc32(body));
}

// 74 bytes: a valid header, a scrap of compressed data and the end chunk.
std::string hugePng() {
    const std::string header =
        bigEndian32(65535) + bigEndian32(65535) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT",
                    std::string("\x78\x9c\x63\x60\x18\x05\xa3\x60\x14\x0c\x77\0\0\0\0\0\0", 17)) +
           pngChunk("IEND", "");
}

// 35 bytes: a screen and a first image of `image` × `image`.
std::string hugeGif(std::uint32_t screen, std::uint32_t image) {
    return "GIF89a" + littleEndian(screen, 2) + littleEndian(screen, 2) + std::string(3, '\0') +
           "," + std::string(4, '\0') + littleEndian(image, 2) + littleEndian(image, 2) +
           std::string("\0\x02\x08", 3) + std::string(8, '\x55') + std::string("\0;", 2);
}

// A real GIF of one colour: 3-bit LZW codes, a clear code before every second pixel so the
// code size never grows.
std::string smallGif(int width, int height) {
    constexpr std::uint32_t kClear = 4;
    constexpr std::uint32_t kEnd = 5;
    std::vector<std::uint32_t> codes;
    for (int pixel = 0; pixel < width * height; ++pixel) {
        if (pixel % 2 == 0) {
            codes.push_back(kClear);
        }
        codes.push_back(0);
    }
    codes.push_back(kEnd);
    std::string data;
    std::uint32_t bits = 0;
    int count = 0;
    for (const std::uint32_t code : codes) {
        bits |= code << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8) {
            data += static_cast<char>(bits & 0xffu);
        }
    }
    data += static_cast<char>(bits & 0xffu);
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    return "GIF89a" + littleEndian(w, 2) + littleEndian(h, 2) + std::string("\x80\0\0", 3) +
           std::string("\x0a\xc8\x1e\0\0\0", 6) + "," + std::string(4, '\0') + littleEndian(w, 2) +
           littleEndian(h, 2) + std::string("\0\x02", 2) + static_cast<char>(data.size()) + data +
           std::string("\0;", 2);
}

// 118 bytes: the headers and palette of a 4-bit bitmap, no pixels.
std::string hugeBmp() {
    const std::string info = littleEndian(40, 4) + littleEndian(40000, 4) +
                             littleEndian(2147483647, 4) + littleEndian(1, 2) + littleEndian(4, 2) +
                             std::string(24, '\0');
    return "BM" + littleEndian(118, 4) + std::string(4, '\0') + littleEndian(118, 4) + info +
           std::string(64, '\0');
}

// The old core header states 16-bit sizes.
std::string hugeCoreBmp() {
    const std::string info = littleEndian(12, 4) + littleEndian(65535, 2) + littleEndian(65535, 2) +
                             littleEndian(1, 2) + littleEndian(24, 2);
    return "BM" + littleEndian(26, 4) + std::string(4, '\0') + littleEndian(26, 4) + info;
}

// A JPEG whose frame header, after a comment segment, states 65535 × 65535.
std::string hugeJpeg() {
    return std::string("\xff\xd8\xff\xfe\0\x06note", 10) +
           std::string("\xff\xc0\0\x0b\x08\xff\xff\xff\xff\x01\x01\x11\0", 13) +
           std::string("\xff\xd9", 2);
}

struct Hostile {
    const char* name;
    std::string bytes;
};

std::vector<Hostile> hostileFiles() {
    return {
        {"screen.gif", hugeGif(65535, 65535)},
        {"image.gif", hugeGif(1, 65535)},
        {"huge.png", hugePng()},
        {"huge.bmp", hugeBmp()},
        {"core.bmp", hugeCoreBmp()},
        {"huge.jpg", hugeJpeg()},
        {"hidden.gif",
         "GIF89a" + std::string("\1\0\1\0\0\0\0", 7) + "!\xfe" + std::string(70'000, '\x7f')},
    };
}

class CheckedPictureLoadTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const Hostile& file : hostileFiles()) {
            writeFile(file.name, file.bytes);
        }
    }
};

TEST_F(CheckedPictureLoadTest, TheGeneratedFilesHaveTheirStatedLengths) {
    EXPECT_EQ(hugeGif(65535, 65535).size(), 35u);
    EXPECT_EQ(hugePng().size(), 74u);
    EXPECT_EQ(hugeBmp().size(), 118u);
}

bool isRefusal(const std::string& error) {
    return error.find("megapixels") != std::string::npos ||
           error.find("no picture size") != std::string::npos;
}

// Without the check SDL2_image asks for gigabytes (a sanitizer build aborts on that) or, for
// the core bitmap and the GIF with the larger image, fails only when that allocation does.
TEST_F(CheckedPictureLoadTest, HugeStatedSizesAreRefusedWithTheirReason) {
    SdlPictureDecoder decoder;
    for (const Hostile& file : hostileFiles()) {
        SCOPED_TRACE(file.name);
        std::string error;
        EXPECT_EQ(loadCheckedPicture(path(file.name), &error), nullptr);
        EXPECT_NE(error.find(file.name), std::string::npos) << error;
        EXPECT_TRUE(isRefusal(error)) << error;
        std::string decoderError;
        EXPECT_EQ(decoder.loadPictureFor(path(file.name), {64, 64}, &decoderError), nullptr);
        EXPECT_TRUE(isRefusal(decoderError)) << decoderError;
    }
}

TEST_F(CheckedPictureLoadTest, TheDecoderAndTheViewersTexturesTreatThemAsUnreadable) {
    SdlPictureDecoder decoder;
    for (const Hostile& file : hostileFiles()) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(decoder.loadPicture(path(file.name)), nullptr);
        EXPECT_EQ(loadTexture(path(file.name), 64), nullptr);
        const std::string bytes = readFile(file.name);
        std::string error;
        EXPECT_EQ(
            loadCheckedPicture(bytes.data(), static_cast<int>(bytes.size()), file.name, &error),
            nullptr);
        EXPECT_TRUE(isRefusal(error)) << error;
    }
}

TEST_F(CheckedPictureLoadTest, OrdinaryPicturesOfEachFormatStillLoad) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(picture);
    SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 10, 200, 30));
    ASSERT_EQ(IMG_SavePNG(picture, path("a.png").c_str()), 0);
    ASSERT_EQ(IMG_SaveJPG(picture, path("a.jpg").c_str(), 90), 0);
    ASSERT_EQ(SDL_SaveBMP(picture, path("a.bmp").c_str()), 0);
    SDL_FreeSurface(picture);
    writeFile("a.gif", smallGif(7, 5));
    for (const char* name : {"a.png", "a.jpg", "a.bmp", "a.gif"}) {
        SCOPED_TRACE(name);
        std::string error;
        SDL_Surface* loaded = loadCheckedPicture(path(name), &error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->w, 7);
        EXPECT_EQ(loaded->h, 5);
        SDL_FreeSurface(loaded);
        EXPECT_TRUE(loadTexture(path(name)));
    }
}

} // namespace
} // namespace arv::sdl
