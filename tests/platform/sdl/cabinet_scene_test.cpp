// The software rasteriser leaves no seams between triangles and keeps the nearest surface; the
// dressed cabinet shows the game's marquee and screen pictures over its backdrop.
#include "platform/sdl/cabinet_scene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "demo/demo_cabinet.h"
#include "platform/sdl/cabinet_model_loader.h"
#include "platform/sdl/cabinet_rasteriser.h"
#include "tests/support/temp_folder.h"

namespace arv::sdl {
namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr std::uint32_t kCyan = 0xFF00FFFF;
constexpr std::uint32_t kBackdrop = 0xFF204060;

// Builds a screen-space vertex at (x, y) with inverse depth invW. A larger invW is nearer, as the
// depth test below shows.
RasterVertex corner(float x, float y, float invW = 1) {
    return RasterVertex{x, y, invW, 0, 0, 1};
}

std::size_t countOf(const std::vector<std::uint32_t>& pixels, std::uint32_t colour) {
    return static_cast<std::size_t>(std::count(pixels.begin(), pixels.end(), colour));
}

// A 4×4 texture of one colour, so every sample gives exactly that colour and each picture can be
// counted by its pixels.
std::shared_ptr<const CabinetTexture> plain(std::uint32_t colour) {
    return std::make_shared<CabinetTexture>(
        CabinetTexture{4, 4, std::vector<std::uint32_t>(16, colour)});
}

TEST(CabinetRasteriserTest, TrianglesSharingAnEdgeLeaveNoGap) {
    CabinetRasteriser raster(16, 16);
    raster.clear();
    // Two triangles of one square; pixels whose centres lie on its right or bottom edge are
    // the next square's.
    raster.drawTriangle(corner(2, 2), corner(12.5f, 2), corner(12.5f, 11.5f),
                        {nullptr, TextureWrap::Repeat, 0xFFFF0000});
    raster.drawTriangle(corner(2, 2, 2), corner(12.5f, 11.5f, 2), corner(2, 11.5f, 2),
                        {nullptr, TextureWrap::Repeat, 0xFF0000FF});
    const std::size_t red = countOf(raster.pixels(), 0xFFFF0000);
    const std::size_t blue = countOf(raster.pixels(), 0xFF0000FF);
    // Pixel centres sit at n + 0.5. Columns 2 to 11 (centres 2.5 to 11.5, below 12.5) and rows 2
    // to 10 (centres below 11.5) give 10 × 9 = 90 pixels, each drawn by exactly one triangle.
    EXPECT_EQ(red + blue, 10u * 9u) << "every pixel of the square, and no more";
    // clear() leaves 0 everywhere, so the other 256 − 90 = 166 pixels must stay untouched.
    EXPECT_EQ(countOf(raster.pixels(), 0u), 16u * 16u - 10u * 9u);
    // The diagonal splits the square about evenly, so each triangle must own well over 40 of the
    // 90 pixels.
    EXPECT_GT(red, 40u);
    EXPECT_GT(blue, 40u);
}

TEST(CabinetRasteriserTest, NearestTriangleWinsWhateverTheOrder) {
    // Magenta always has invW 2, the nearer depth, so whether it is drawn first or second it must
    // end up on top.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst);
        CabinetRasteriser raster(8, 8);
        raster.clear();
        const auto draw = [&](float invW, std::uint32_t colour) {
            raster.drawTriangle(corner(0, 0, invW), corner(8, 0, invW), corner(0, 8, invW),
                                {nullptr, TextureWrap::Repeat, colour});
        };
        draw(nearFirst ? 2.0f : 1.0f, nearFirst ? kMagenta : kCyan);
        draw(nearFirst ? 1.0f : 2.0f, nearFirst ? kCyan : kMagenta);
        // Index 9 is row 1, column 1, which lies inside the triangle spanning (0,0), (8,0) and
        // (0,8).
        EXPECT_EQ(raster.pixels()[8 + 1], kMagenta);
        EXPECT_EQ(countOf(raster.pixels(), kCyan), 0u);
    }
}

TEST(CabinetRasteriserTest, TexturesAreFilteredBetweenTexels) {
    // In a row of 2 texels, the texel centres sit at u = 0.25 and 0.75, where samples are pure
    // texels. u = 0.5 lies halfway between them, so each channel of black and white blends to
    // about 128.
    const CabinetTexture texture{2, 1, {0xFF000000, 0xFFFFFFFF}};
    EXPECT_EQ(sampleTexture(texture, 0.25f, 0.5f, TextureWrap::Clamp), 0xFF000000u);
    EXPECT_EQ(sampleTexture(texture, 0.75f, 0.5f, TextureWrap::Clamp), 0xFFFFFFFFu);
    const std::uint32_t middle = sampleTexture(texture, 0.5f, 0.5f, TextureWrap::Clamp);
    EXPECT_NEAR(static_cast<int>(middle & 0xFF), 128, 2) << "half of each neighbour";
}

// Each test writes the demo cabinet, loads it once and shares the read-only model with every scene
// it draws.
class CabinetSceneTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        ASSERT_TRUE(demo::writeUprightCabinet(path("upright.glb")));
        std::string error;
        auto model = loadCabinetModel(path("upright.glb"), &error);
        ASSERT_TRUE(model) << error;
        m_model = std::make_shared<const CabinetModel>(std::move(*model));
    }

    // Draws a fresh scene on each call into a kWidth × kHeight buffer at the given turn in
    // degrees, where 180 shows the back.
    std::vector<std::uint32_t> draw(double angle, const CabinetDressing& dressing) {
        CabinetScene scene(m_model, kWidth, kHeight);
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        scene.draw(angle, dressing, pixels.data());
        return pixels;
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 168;
    std::shared_ptr<const CabinetModel> m_model;
};

TEST_F(CabinetSceneTest, MarqueeAndScreenPicturesShowOnTheModelOverTheBackdrop) {
    // The dressing holds the marquee picture, the screen picture and the backdrop, in that order,
    // as the checks below confirm.
    const CabinetDressing dressing{plain(kMagenta), plain(kCyan), plain(kBackdrop)};
    const std::vector<std::uint32_t> front = draw(0, dressing);
    EXPECT_GT(countOf(front, kMagenta), 400u) << "the marquee glows in its own colour";
    EXPECT_GT(countOf(front, kCyan), 1000u);
    // The corner pixels lie outside the cabinet, so they show the backdrop.
    EXPECT_EQ(front[0], kBackdrop);
    EXPECT_EQ(front.back(), kBackdrop);
    // Less than three quarters backdrop means the cabinet covers more than a quarter of the
    // picture.
    EXPECT_LT(countOf(front, kBackdrop), front.size() * 3 / 4) << "the cabinet fills the box";

    const std::vector<std::uint32_t> back = draw(180, dressing);
    EXPECT_EQ(countOf(back, kMagenta), 0u) << "seen from behind";
    EXPECT_EQ(countOf(back, kCyan), 0u);
}

TEST_F(CabinetSceneTest, TheTurnChangesThePictureAndTheSameAngleRepeatsIt) {
    const CabinetDressing dressing{plain(kMagenta), plain(kCyan), plain(kBackdrop)};
    // Drawing is deterministic: equal angles give equal pixels, while angles 15 degrees apart give
    // different pixels.
    EXPECT_EQ(draw(-35, dressing), draw(-35, dressing));
    EXPECT_NE(draw(-35, dressing), draw(-20, dressing));
}

TEST_F(CabinetSceneTest, LightShowsTheShapeOfTheCabinet) {
    // Turned so both the front and the left side face the camera: differently lit.
    const std::vector<std::uint32_t> pixels = draw(-35, {nullptr, nullptr, plain(kBackdrop)});
    std::vector<std::uint32_t> colours(pixels);
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    EXPECT_GT(colours.size(), 12u) << "faces at different angles to the light differ";
}

} // namespace
} // namespace arv::sdl
