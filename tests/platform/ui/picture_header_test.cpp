// The size a picture file states in its first bytes, and the limit above which a picture is
// refused before decoding.
#include "platform/ui/picture_header.h"

#include <string>

#include <gtest/gtest.h>

namespace arv::ui {
namespace {

std::string pngStart(unsigned width, unsigned height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>(value >> shift & 0xffu);
        }
    }
    return bytes + std::string(2, '\0');
}

TEST(PictureHeaderTest, ReadsTheStatedSizeOfPngGifAndBmp) {
    struct Case {
        const char* name;
        std::string start;
        std::optional<PixelSize> size;
    };
    const Case cases[] = {
        {"png", pngStart(8000, 6000), PixelSize{8000, 6000}},
        {"gif", std::string("GIF89a\x40\x01\xf0\x00", 10), PixelSize{320, 240}},
        {"bmp bottom-up",
         std::string("BM") + std::string(16, '\0') + std::string("\x07\0\0\0\xfb\xff\xff\xff", 8),
         PixelSize{7, 5}},
        {"png cut short", pngStart(8000, 6000).substr(0, 20), std::nullopt},
        {"jpeg", std::string("\xff\xd8\xff\xe0", 4) + std::string(22, '\0'), std::nullopt},
        {"text", "not a picture at all, really", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statedPictureSize(c.start), c.size);
    }
}

TEST(PictureHeaderTest, RefusesMoreThanFiftyMegapixels) {
    EXPECT_FALSE(tooLargeToDecode({6000, 6000}));
    EXPECT_FALSE(tooLargeToDecode({10000, 5000}));
    EXPECT_TRUE(tooLargeToDecode({10000, 5001}));
    EXPECT_TRUE(tooLargeToDecode({8000, 8000}));
    EXPECT_TRUE(tooLargeToDecode({65535, 65535}));
}

} // namespace
} // namespace arv::ui
