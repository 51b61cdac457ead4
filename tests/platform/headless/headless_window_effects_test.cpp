// The window effects read back as pixels: the backdrop capture's size and content, off-screen
// parts black, and the tinted copy of the forms under a form.
#include "platform/headless/headless_window_effects.h"

#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/form_pixels.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_folder.h"

namespace arv::headless {
namespace {

// The lower form's colour and the tint share some bits but not all, so their AND differs from
// both.
constexpr ui::Colour kUnder = ui::rgb(0x80, 0xC0, 0xF0);
constexpr ui::Colour kTint = ui::rgb(0x30, 0x60, 0xC0);

// Reads one pixel of any surface by converting a copy to ARGB8888 first. The pitch is in bytes, so
// pitch / 4 is the row length in 32-bit pixels, and the alpha byte is dropped.
ui::Colour pixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 pixel = 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_LockSurface(argb);
    pixel = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return ui::rgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

class WindowEffectsTest : public test::TempFolderTest, protected test::FakeDesktop {
protected:
    // A full-screen form of one colour with a smaller form over it.
    void SetUp() override {
        TempFolderTest::SetUp();
        // The screen is 200 by 100 pixels, and forms are placed in twips, so each pixel figure is
        // multiplied by kTwipsPerPixel; over covers pixels 15 to 64 across and 30 to 49 down.
        desktop.setScreenSize(200, 100);
        under.move(0, 0, 200 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel);
        under.setBackColour(kUnder);
        under.show();
        over.move(15 * ui::kTwipsPerPixel, 30 * ui::kTwipsPerPixel, 50 * ui::kTwipsPerPixel,
                  20 * ui::kTwipsPerPixel);
        over.setBackColour(ui::rgb(255, 255, 255));
        over.show();
    }

    ui::Form under{desktop, "Main"};
    ui::Form over{desktop, "frmMenu"};
    HeadlessWindowEffects effects{desktop};
};

TEST_F(WindowEffectsTest, BackdropCaptureIsFourPixelsLargerWithBlackBeyondTheScreen) {
    struct Case {
        ui::CaptureSource source;
        ui::PixelBox box;
        int x;
        int y;
        ui::Colour expected;
    };
    // A screen capture sees the white form over the box at 20,35, while a capture of the form's
    // drawing sees only under's colour. The box at 190,90 reaches the screen's right edge, so the
    // enlarged bitmap's last pixel, 13,11, lies off screen and is black, while its first pixel
    // still falls on under.
    const Case cases[] = {
        {ui::CaptureSource::Screen, {20, 35, 10, 8}, 0, 0, ui::rgb(255, 255, 255)},
        {ui::CaptureSource::FormDrawing, {20, 35, 10, 8}, 0, 0, kUnder},
        {ui::CaptureSource::Screen, {190, 90, 10, 8}, 13, 11, 0},
        {ui::CaptureSource::Screen, {190, 90, 10, 8}, 0, 0, kUnder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.box.left) + " " + std::to_string(c.x));
        const std::string file = path("cabbg.bmp");
        // The capture is written to a BMP and loaded back, so the checks read what was saved.
        ASSERT_TRUE(effects.captureRegion(under, c.source, c.box, file));
        SDL_Surface* bitmap = SDL_LoadBMP(file.c_str());
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->w, c.box.width + 4);
        EXPECT_EQ(bitmap->h, c.box.height + 4);
        EXPECT_EQ(pixelAt(bitmap, c.x, c.y), c.expected);
        SDL_FreeSurface(bitmap);
    }
}

TEST_F(WindowEffectsTest, TintedBackdropIsWhatLiesUnderAndedWithTheTint) {
    // tintBackdrop gives over a picture of its own size in pixels, 50 by 20, made from what lies
    // beneath it.
    ASSERT_TRUE(effects.tintBackdrop(over, kTint));
    const auto* picture = dynamic_cast<const sdl::SdlPicture*>(over.picture().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->widthPixels(), 50);
    EXPECT_EQ(picture->heightPixels(), 20);
    // At 10,10 within over, the picture holds under's colour ANDed with the tint.
    EXPECT_EQ(pixelAt(picture->surface(), 10, 10), kUnder & kTint);
    // The call is recorded with the form's name and the tint as a number.
    EXPECT_EQ(effects.calls().back(), "tintBackdrop frmMenu " + std::to_string(kTint));
}

} // namespace
} // namespace arv::headless
