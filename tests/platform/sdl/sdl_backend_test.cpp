// The SDL backend under a virtual X server: text measurement, picture decoding, compositing
// read back through screenshots, key translation and mode changes.
#include "platform/sdl/sdl_backend.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/sdl/scoped_environment.h"
#include "platform/sdl/sdl_key_map.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/video_decoder.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "tests/support/temp_folder.h"

namespace arv::sdl {
namespace {

constexpr const char* kSample = "OStestjjgg";

struct Rgb {
    int red;
    int green;
    int blue;
};

SurfaceHandle solidSurface(int width, int height, Rgb colour) {
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGB(surface->format, static_cast<Uint8>(colour.red),
                            static_cast<Uint8>(colour.green), static_cast<Uint8>(colour.blue)));
    return surface;
}

Rgb pixelAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    const auto pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
    Uint8 red = 0;
    Uint8 green = 0;
    Uint8 blue = 0;
    SDL_GetRGB(pixel, surface->format, &red, &green, &blue);
    return {red, green, blue};
}

SurfaceHandle loadArgb(const std::string& path) {
    SurfaceHandle loaded(IMG_Load(path.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return SurfaceHandle(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void expectColour(SDL_Surface* surface, int x, int y, Rgb expected, int tolerance = 0) {
    const Rgb actual = pixelAt(surface, x, y);
    SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
    EXPECT_NEAR(actual.red, expected.red, tolerance);
    EXPECT_NEAR(actual.green, expected.green, tolerance);
    EXPECT_NEAR(actual.blue, expected.blue, tolerance);
}

// ---- Text ----------------------------------------------------------------------------------

TEST(SdlTextMeasurerTest, MeasuresPlausibleSizesAndHonoursBold) {
    SdlTextMeasurer measurer;
    const ui::TextExtent regular = measurer.measureText({"DejaVu Sans", 12, false}, kSample);
    const ui::TextExtent bold = measurer.measureText({"DejaVu Sans", 12, true}, kSample);
    // 12 points are 16 pixels at 96 dpi: a line is somewhat taller, ten letters about 80 wide.
    EXPECT_GE(regular.height, 16 * ui::kTwipsPerPixel);
    EXPECT_LE(regular.height, 24 * ui::kTwipsPerPixel);
    EXPECT_GE(regular.width, 50 * ui::kTwipsPerPixel);
    EXPECT_LE(regular.width, 120 * ui::kTwipsPerPixel);
    EXPECT_GT(bold.width, regular.width);
}

TEST(SdlTextMeasurerTest, LinesStackAndTheWidestCounts) {
    SdlTextMeasurer measurer;
    const ui::FontSpec font{"DejaVu Sans", 12, false};
    const ui::TextExtent one = measurer.measureText(font, kSample);
    for (const char* text : {"OStestjjgg\r\nOS", "OS\nOStestjjgg"}) {
        SCOPED_TRACE(text);
        const ui::TextExtent two = measurer.measureText(font, text);
        EXPECT_EQ(two.height, 2 * one.height);
        EXPECT_EQ(two.width, one.width);
    }
}

TEST(SdlTextMeasurerTest, UnknownFontFallsBackToDejaVuSans) {
    SdlTextMeasurer measurer;
    for (const bool bold : {false, true}) {
        const ui::TextExtent unknown =
            measurer.measureText({"No Such Face Anywhere", 10, bold}, kSample);
        const ui::TextExtent dejaVu = measurer.measureText({"DejaVu Sans", 10, bold}, kSample);
        EXPECT_EQ(unknown.width, dejaVu.width) << "bold " << bold;
        EXPECT_EQ(unknown.height, dejaVu.height) << "bold " << bold;
    }
}

TEST(SdlTextMeasurerTest, Latin1BecomesUtf8) {
    EXPECT_EQ(latin1ToUtf8("caf\xE9 \xA9"), "caf\xC3\xA9 \xC2\xA9");
}

TEST(SdlTextMeasurerTest, LineTooWideEndsInAnEllipsisWithinTheWidth) {
    struct Case {
        const char* line;
        int width;
        const char* expected; // empty: any start of the line that fits
    };
    const Case cases[] = {
        {"Ms. Pac-Man Plus and Galaxian Championship Edition", 150, ""},
        {"Pok\xC3\xA9mon \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 70, ""},
        {"Wide words here", 2, "\xE2\x80\xA6"},
    };
    SdlTextMeasurer measurer;
    TTF_Font* font = measurer.fontFor({"DejaVu Sans", 12, false});
    ASSERT_NE(font, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string shortened = withEllipsis(font, c.line, c.width);
        ASSERT_TRUE(shortened.ends_with("\xE2\x80\xA6"));
        const std::string kept = shortened.substr(0, shortened.size() - 3);
        const std::string_view line = c.line;
        EXPECT_TRUE(line.starts_with(kept));
        EXPECT_NE(static_cast<unsigned char>(line[kept.size()]) & 0xC0, 0x80)
            << "cut between characters";
        EXPECT_FALSE(kept.ends_with(" ")) << "no blank before the ellipsis";
        if (*c.expected) {
            EXPECT_EQ(shortened, c.expected);
            continue;
        }
        int width = 0;
        int height = 0;
        ASSERT_EQ(TTF_SizeUTF8(font, shortened.c_str(), &width, &height), 0);
        EXPECT_LE(width, c.width);
        EXPECT_GT(width, c.width / 2) << "as much of the line as fits";
    }
}

// ---- Pictures ------------------------------------------------------------------------------

class SdlPictureDecoderTest : public test::TempFolderTest {
protected:
    SdlPictureDecoder m_decoder;
};

TEST_F(SdlPictureDecoderTest, ReadsNaturalSizeOfPngAndBmp) {
    const SurfaceHandle picture = solidSurface(7, 5, {10, 200, 30});
    ASSERT_EQ(IMG_SavePNG(picture.get(), path("a.png").c_str()), 0);
    ASSERT_EQ(SDL_SaveBMP(picture.get(), path("a.bmp").c_str()), 0);
    for (const char* name : {"a.png", "a.bmp"}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto loaded = m_decoder.loadPicture(path(name), &error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->widthPixels(), 7);
        EXPECT_EQ(loaded->heightPixels(), 5);
        expectColour(static_cast<const SdlPicture&>(*loaded).surface(), 6, 4, {10, 200, 30});
    }
}

TEST_F(SdlPictureDecoderTest, FailsWithErrorForMissingOrUndecodableFiles) {
    writeFile("notes.png", "not a picture at all\n");
    for (const char* name : {"missing.png", "notes.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_EQ(m_decoder.loadPicture(path(name), &error), nullptr);
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

// A picture asked for a smaller box keeps only the pixels the box shows, and still tells its
// natural size; a smaller picture stays as it is.
TEST_F(SdlPictureDecoderTest, KeepsLargePicturesAtTheSizeOfTheirBox) {
    const SurfaceHandle picture = solidSurface(400, 300, {10, 200, 30});
    ASSERT_EQ(IMG_SavePNG(picture.get(), path("wide.png").c_str()), 0);
    struct Case {
        ui::PixelSize box;
        ui::PixelSize kept;
    };
    const Case cases[] = {
        {{100, 100}, {100, 75}},
        {{800, 30}, {40, 30}},
        {{1000, 1000}, {400, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box.width);
        std::string error;
        const auto loaded = m_decoder.loadPictureFor(path("wide.png"), c.box, &error);
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(loaded->widthPixels(), 400);
        EXPECT_EQ(loaded->heightPixels(), 300);
        EXPECT_EQ(loaded->keptSize(), c.kept);
        SDL_Surface* surface = static_cast<const SdlPicture&>(*loaded).surface();
        EXPECT_EQ(surface->w, c.kept.width);
        expectColour(surface, c.kept.width - 1, c.kept.height - 1, {10, 200, 30});
    }
}

// The header of an 8000 × 8000 PNG is enough to refuse it: the rest of the file is never read,
// and the error names the file and its size.
TEST_F(SdlPictureDecoderTest, RefusesPicturesOverFiftyMegapixelsUnread) {
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x1f\x40\0\0\x1f\x40\x08\x06", 26);
    writeFile("huge.png", header + "no pixel data follows");
    std::string error;
    EXPECT_EQ(m_decoder.loadPictureFor(path("huge.png"), {100, 100}, &error), nullptr);
    EXPECT_NE(error.find("huge.png"), std::string::npos) << error;
    EXPECT_NE(error.find("8000 x 8000"), std::string::npos) << error;
}

// ---- Keys ----------------------------------------------------------------------------------

TEST(SdlKeyMapTest, TranslatesSdlKeysToDesktopCodes) {
    struct Case {
        SDL_Keycode key;
        int virtualKey;
    };
    const Case cases[] = {
        {SDLK_a, 65},
        {SDLK_z, 90},
        {SDLK_0, 48},
        {SDLK_9, 57},
        {SDLK_LEFT, 37},
        {SDLK_UP, 38},
        {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},
        {SDLK_LCTRL, 17},
        {SDLK_RCTRL, 17},
        {SDLK_LALT, 18},
        {SDLK_RSHIFT, 16},
        {SDLK_SPACE, 32},
        {SDLK_TAB, 9},
        {SDLK_ESCAPE, 27},
        {SDLK_RETURN, 13},
        {SDLK_KP_ENTER, 13},
        {SDLK_F1, 112},
        {SDLK_F10, 121},
        {SDLK_F12, 123},
        {SDLK_F13, 124},
        {SDLK_KP_0, 96},
        {SDLK_KP_9, 105},
        {SDLK_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, 107},
        {SDLK_KP_MINUS, 109},
        {SDLK_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, 111},
        {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34},
        {SDLK_HOME, 36},
        {SDLK_END, 35},
        {SDLK_INSERT, 45},
        {SDLK_DELETE, 46},
        {SDLK_BACKSPACE, 8},
        {SDLK_SEMICOLON, 186},
        {SDLK_EQUALS, 187},
        {SDLK_COMMA, 188},
        {SDLK_MINUS, 189},
        {SDLK_PERIOD, 190},
        {SDLK_SLASH, 191},
        {SDLK_BACKQUOTE, 192},
        {SDLK_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, 221},
        {SDLK_QUOTE, 222},
        {SDLK_VOLUMEUP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        EXPECT_EQ(virtualKeyFor(c.key), c.virtualKey);
    }
}

TEST(SdlKeyMapTest, ModifierKeysCountThemselvesWhileDown) {
    struct Case {
        int virtualKey;
        Uint16 modifiers;
        bool pressed;
        int mask;
    };
    const Case cases[] = {
        {ui::vk::kShift, KMOD_NONE, true, ui::kShiftMask},
        {ui::vk::kShift, KMOD_LSHIFT, false, 0},
        {ui::vk::kControl, KMOD_LSHIFT, true, ui::kShiftMask | ui::kCtrlMask},
        {ui::vk::kA, KMOD_RCTRL | KMOD_LALT, true, ui::kCtrlMask | ui::kAltMask},
        {ui::vk::kA, KMOD_CAPS | KMOD_NUM, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virtualKey);
        EXPECT_EQ(eventModifierMask(c.virtualKey, c.modifiers, c.pressed), c.mask);
    }
}

TEST(ScopedEnvironmentTest, PutsBackTheValueOrItsAbsence) {
    ::setenv("ARV_TEST_SET", "before", 1);
    ::unsetenv("ARV_TEST_UNSET");
    {
        const ScopedEnvironment set("ARV_TEST_SET", "during");
        const ScopedEnvironment unset("ARV_TEST_UNSET", "during");
        EXPECT_STREQ(std::getenv("ARV_TEST_SET"), "during");
        EXPECT_STREQ(std::getenv("ARV_TEST_UNSET"), "during");
    }
    EXPECT_STREQ(std::getenv("ARV_TEST_SET"), "before");
    EXPECT_EQ(std::getenv("ARV_TEST_UNSET"), nullptr);
    ::unsetenv("ARV_TEST_SET");
}

// ---- The window ----------------------------------------------------------------------------

class SdlBackendTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::string error;
        m_backend = SdlBackend::create(m_desktop, m_measurer, {.title = "arv test"}, &error);
        if (!m_backend && !std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs a display: " << error;
        }
        ASSERT_TRUE(m_backend) << error;
    }

    void TearDown() override {
        m_forms.clear();
        m_backend.reset();
        TempFolderTest::TearDown();
    }

    ui::Form& addForm(const char* name, ui::Colour colour, int widthPixels, int heightPixels) {
        auto& form = *m_forms.emplace_back(std::make_unique<ui::Form>(m_desktop, name));
        form.move(0, 0, widthPixels * ui::kTwipsPerPixel, heightPixels * ui::kTwipsPerPixel);
        form.setBackColour(colour);
        return form;
    }

    SurfaceHandle screenshot() {
        std::string error;
        EXPECT_TRUE(m_backend->saveScreenshot(path("shot.png"), &error)) << error;
        return loadArgb(path("shot.png"));
    }

    SdlTextMeasurer m_measurer;
    SdlPictureDecoder m_decoder;
    ui::VirtualClock m_clock;
    ui::Desktop m_desktop{m_clock, m_measurer, m_decoder};
    std::vector<std::unique_ptr<ui::Form>> m_forms;
    std::unique_ptr<SdlBackend> m_backend;
};

TEST_F(SdlBackendTest, ScreenshotShowsFormColourLabelTextAndStretchedImage) {
    const SurfaceHandle green = solidSurface(2, 2, {0, 255, 0});
    ASSERT_EQ(IMG_SavePNG(green.get(), path("green.png").c_str()), 0);
    ui::Form& form = addForm("Main", ui::rgb(255, 0, 0), 400, 300);
    ui::Control& label = form.addControl("lblTitle", ui::ControlKind::Label);
    label.setFont({"DejaVu Sans", 24, true});
    label.setText("WWWW");
    label.move(150 * ui::kTwipsPerPixel, 10 * ui::kTwipsPerPixel, 200 * ui::kTwipsPerPixel,
               50 * ui::kTwipsPerPixel);
    ui::Control& image = form.addControl("imgShot", ui::ControlKind::Image);
    image.setStretch(true);
    image.move(10 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel,
               100 * ui::kTwipsPerPixel);
    image.setPicture(m_decoder.loadPicture(path("green.png")), path("green.png"));
    form.show();

    const SurfaceHandle shot = screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, m_desktop.screenWidthPixels());
    expectColour(shot.get(), 5, 5, {255, 0, 0});
    expectColour(shot.get(), 390, 290, {255, 0, 0});
    expectColour(shot.get(), 60, 150, {0, 255, 0});
    // Black text over red: the label's box holds dark pixels, the rest of the form none.
    int dark = 0;
    for (int y = 10; y < 60; ++y) {
        for (int x = 150; x < 350; ++x) {
            dark += pixelAt(shot.get(), x, y).red < 64 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 100);
    expectColour(shot.get(), 400, 5, {0, 0, 0});
}

TEST_F(SdlBackendTest, TranslucentFormBlendsOverTheOneBehind) {
    addForm("Back", ui::rgb(255, 0, 0), 200, 200).show();
    ui::Form& front = addForm("Front", ui::rgb(0, 0, 255), 100, 100);
    front.setOpacity(128);
    front.show();

    const SurfaceHandle shot = screenshot();
    ASSERT_TRUE(shot);
    expectColour(shot.get(), 50, 50, {127, 0, 128}, 2);
    expectColour(shot.get(), 150, 150, {255, 0, 0});
}

// Each part drawn turned: the form's colour, a stretched picture, a translucent form over it
// and a label's text, where the turn puts them; the program's own copy of its screen stays
// upright.
TEST_F(SdlBackendTest, ATurnedScreenShowsEveryPartTurnedAndCopiesItUpright) {
    const SurfaceHandle green = solidSurface(2, 2, {0, 255, 0});
    ASSERT_EQ(IMG_SavePNG(green.get(), path("green.png").c_str()), 0);
    const ui::PixelSize physical = m_desktop.physicalScreen();
    for (const ui::ScreenRotation rotation : {ui::ScreenRotation::Quarter, ui::ScreenRotation::Half,
                                              ui::ScreenRotation::ThreeQuarters}) {
        SCOPED_TRACE(ui::degreesOf(rotation));
        m_forms.clear();
        m_desktop.setRotation(rotation);
        ui::Form& form = addForm("Main", ui::rgb(255, 0, 0), 300, 300);
        ui::Control& image = form.addControl("imgShot", ui::ControlKind::Image);
        image.setStretch(true);
        image.move(10 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel,
                   50 * ui::kTwipsPerPixel);
        image.setPicture(m_decoder.loadPicture(path("green.png")), path("green.png"));
        ui::Control& label = form.addControl("lblTitle", ui::ControlKind::Label);
        label.setFont({"DejaVu Sans", 24, true});
        label.setText("WWWW");
        label.move(150 * ui::kTwipsPerPixel, 10 * ui::kTwipsPerPixel, 140 * ui::kTwipsPerPixel,
                   40 * ui::kTwipsPerPixel);
        form.show();
        ui::Form& front = addForm("Front", ui::rgb(0, 0, 255), 50, 50);
        front.setOpacity(128);
        front.show();

        const SurfaceHandle shot = screenshot();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->w, physical.width);
        const auto expectOnScreen = [&](int x, int y, Rgb colour) {
            const ui::PixelPoint at = ui::toPhysicalPixel(
                rotation, physical, {static_cast<double>(x), static_cast<double>(y)});
            expectColour(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y), colour, 2);
        };
        expectOnScreen(290, 290, {255, 0, 0});
        expectOnScreen(60, 120, {0, 255, 0});
        expectOnScreen(105, 145, {0, 255, 0});
        expectOnScreen(25, 25, {127, 0, 128});
        int dark = 0;
        for (int y = 10; y < 50; ++y) {
            for (int x = 150; x < 290; ++x) {
                const ui::PixelPoint at = ui::toPhysicalPixel(
                    rotation, physical, {static_cast<double>(x), static_cast<double>(y)});
                dark += pixelAt(shot.get(), static_cast<int>(at.x), static_cast<int>(at.y)).red < 64
                            ? 1
                            : 0;
            }
        }
        EXPECT_GT(dark, 100) << "the label's text";

        const auto copy =
            std::dynamic_pointer_cast<const SdlPicture>(m_backend->renderer().captureFrame());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->widthPixels(), m_desktop.screenWidthPixels());
        expectColour(copy->surface(), 60, 120, {0, 255, 0});
    }
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint16 modifiers, Uint8 repeat) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event buttonEvent(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    return event;
}

TEST_F(SdlBackendTest, DeliversKeysWithTheirRepeatsClicksAndTheRequestToClose) {
    ui::Form& form = addForm("Main", ui::rgb(0, 0, 0), 400, 300);
    ui::Control& button = form.addControl("imgGo", ui::ControlKind::Image);
    button.move(100 * ui::kTwipsPerPixel, 100 * ui::kTwipsPerPixel, 50 * ui::kTwipsPerPixel,
                50 * ui::kTwipsPerPixel);
    std::vector<std::string> seen;
    form.onKeyDown = [&](int key, int mask) {
        seen.push_back("down " + std::to_string(key) + " " + std::to_string(mask));
    };
    form.onKeyUp = [&](int key, int mask) {
        seen.push_back("up " + std::to_string(key) + " " + std::to_string(mask));
    };
    button.onClick = [&] { seen.push_back("click"); };
    form.show();
    ui::EventLoop loop(m_desktop, m_clock);
    m_backend->input().discardPending();

    for (SDL_Event event :
         {keyEvent(SDL_KEYDOWN, SDLK_DOWN, KMOD_LCTRL, 0),
          keyEvent(SDL_KEYDOWN, SDLK_DOWN, KMOD_LCTRL, 1),
          keyEvent(SDL_KEYUP, SDLK_DOWN, KMOD_NONE, 0), buttonEvent(SDL_MOUSEBUTTONDOWN, 120, 120),
          buttonEvent(SDL_MOUSEBUTTONUP, 120, 120)}) {
        SDL_PushEvent(&event);
    }
    EXPECT_TRUE(m_backend->input().pump(loop, 100));
    EXPECT_EQ(seen, (std::vector<std::string>{"down 40 2", "down 40 2", "up 40 0", "click"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(m_backend->input().pump(loop, 100));
}

TEST_F(SdlBackendTest, YieldingHidesTheWindowUntilReclaimed) {
    SDL_Window* window = m_backend->display().window();
    m_backend->display().yieldScreen();
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
    m_backend->display().reclaimScreen();
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN);
}

TEST_F(SdlBackendTest, ModeChangeResizesTheScreenAndTheDesktopsModeGivesItBack) {
    const ui::DisplayMode desktop = m_backend->display().desktopMode();
    SDL_DisplayMode offered{};
    for (int i = 0; SDL_GetDisplayMode(0, i, &offered) == 0; ++i) {
        std::printf("display offers %dx%d @%d Hz\n", offered.w, offered.h, offered.refresh_rate);
    }
    addForm("Main", ui::rgb(0, 0, 255), 100, 100).show();
    SurfaceHandle shot = screenshot();
    ASSERT_TRUE(shot);
    expectColour(shot.get(), 50, 50, {0, 0, 255});

    ASSERT_TRUE(m_backend->display().changeMode({800, 600, 32, 60}));
    EXPECT_EQ(m_desktop.screenWidthPixels(), 800);
    EXPECT_EQ(m_desktop.screenHeightPixels(), 600);
    shot = screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, 800);
    EXPECT_EQ(shot->h, 600);
    expectColour(shot.get(), 50, 50, {0, 0, 255});

    ASSERT_TRUE(m_backend->display().changeMode(desktop));
    EXPECT_EQ(m_desktop.screenWidthPixels(), desktop.width);
    EXPECT_EQ(m_desktop.screenHeightPixels(), desktop.height);
    shot = screenshot();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->w, desktop.width);
    expectColour(shot.get(), 50, 50, {0, 0, 255});
}

} // namespace
} // namespace arv::sdl
