// The size a picture file states in its first bytes, and the limit above which a picture is
// refused before decoding.
#include "platform/ui/picture_header.h"

#include <string>

#include <gtest/gtest.h>

namespace arv::ui {
namespace {

// Builds the first 26 bytes of a PNG file stating the given size. Width and height are written as
// four bytes each, most significant first; 8000 becomes 00 00 1f 40.
std::string pngStart(unsigned width, unsigned height) {
    // The length 16 must be given because the literal holds zero bytes, and without it the string
    // would end at the first of them.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (unsigned value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes += static_cast<char>(value >> shift & 0xffu);
        }
    }
    // With two zero bytes added the result is 16 + 8 + 2 = 26 bytes. Taking the first 20 keeps the
    // width but cuts the height in half.
    return bytes + std::string(2, '\0');
}

// A std::nullopt expectation means the bytes given do not state a size: the file is cut before the
// size, the size lies past the bytes given, the format is not recognised, or, as in the plain JPEG
// case, no frame header follows the first segment.
TEST(PictureHeaderTest, ReadsTheStatedSizeOfPngGifAndBmp) {
    struct Case {
        const char* name;
        std::string start;
        std::optional<PixelSize> size;
    };
    // For a GIF the expected size is that of the first image, not of the screen. The JPEG case
    // expects the comment segment and the stray bytes before the frame header to be skipped.
    const Case cases[] = {
        {"png", pngStart(8000, 6000), PixelSize{8000, 6000}},
        {"gif", std::string("GIF89a\x40\x01\xf0\0\0\0\0,\0\0\0\0\x40\x01\xf0\0\0", 23),
         PixelSize{320, 240}},
        {"gif cut before its first image", std::string("GIF89a\x40\x01\xf0\0", 10), std::nullopt},
        {"bmp bottom-up",
         std::string("BM") + std::string(16, '\0') + std::string("\x07\0\0\0\xfb\xff\xff\xff", 8),
         PixelSize{7, 5}},
        {"gif image larger than its screen",
         std::string("GIF89a\x01\0\x01\0\x80\0\0", 13) + std::string(6, '\0') +
             std::string("!\xf9\x04\0\0\0\0\0,\0\0\0\0\x40\x01\xf0\0\0", 18),
         PixelSize{320, 240}},
        {"bmp core header",
         std::string("BM") + std::string(12, '\0') +
             std::string("\x0c\0\0\0\x07\0\x05\0\x01\0\x18\0", 12),
         PixelSize{7, 5}},
        {"pcx", std::string("\x0a\x05\x01\x08\x02\0\x03\0\x08\0\x07\0", 12), PixelSize{7, 5}},
        {"jpeg after a comment and stray bytes",
         std::string("\xff\xd8\xff\xfe\0\x04hi\x01\x02\xff\xc2\0\x0b\x08\0\x05\0\x07", 19),
         PixelSize{7, 5}},
        {"png cut short", pngStart(8000, 6000).substr(0, 20), std::nullopt},
        {"gif extensions beyond the start",
         std::string("GIF89a\x01\0\x01\0\0\0\0!\xfe\x7f", 16) + std::string(200, 'x'),
         std::nullopt},
        {"jpeg", std::string("\xff\xd8\xff\xe0", 4) + std::string(22, '\0'), std::nullopt},
        {"text", "not a picture at all, really", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE adds the case name to any failure, so one loop can report which format went
        // wrong.
        EXPECT_EQ(statedPictureSize(c.start), c.size);
    }
}

// The limit is 50,000,000 pixels and the limit itself is allowed. 10000 × 5000 is exactly
// 50,000,000 and passes, while 10000 × 5001 = 50,010,000 is refused, as is 8000 × 8000 =
// 64,000,000.
TEST(PictureHeaderTest, RefusesMoreThanFiftyMegapixels) {
    EXPECT_FALSE(tooLargeToDecode({6000, 6000}));
    EXPECT_FALSE(tooLargeToDecode({10000, 5000}));
    EXPECT_TRUE(tooLargeToDecode({10000, 5001}));
    EXPECT_TRUE(tooLargeToDecode({8000, 8000}));
    EXPECT_TRUE(tooLargeToDecode({65535, 65535}));
}

// refusalOf returns the text a refused picture is reported with. A recognised format that states
// no size within its start is refused, while an unrecognised format is not refused here.
TEST(PictureHeaderTest, RefusesHugeSizesAndPicturesWhoseSizeIsNotInTheStart) {
    struct Case {
        const char* name;
        std::string start;
        const char* refusal;
    };
    const Case cases[] = {
        {"fits", pngStart(6000, 6000), nullptr},
        {"huge", pngStart(65535, 65535), "65535 x 65535 pixels, more than 50 megapixels"},
        {"size cut off", pngStart(65535, 65535).substr(0, 20),
         "no picture size in the first 64 KiB"},
        {"unknown format", "P6 65535 65535 255", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> refusal = refusalOf(c.start);
        EXPECT_EQ(refusal.value_or("<none>"), c.refusal ? c.refusal : "<none>");
    }
}

} // namespace
} // namespace arv::ui
