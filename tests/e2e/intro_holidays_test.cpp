// The demo's intro on the real backend, and the holiday effects a scripted date starts: what
// the scene dump says and what the screenshots show.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/demo_fixture.h"
#include "tests/e2e/test_pictures.h"

namespace arv::test {
namespace {

// The shpSnow shapes are indexed 1 to kSnowCount, and each one is looked up with snowShape.
constexpr int kSnowCount = 100;

class IntroHolidaysTest : public DemoTest {
protected:
    // Skips before DemoTest::SetUp, so no demo is copied when there is no display.
    void SetUp() override {
        if (!displayAvailable()) {
            GTEST_SKIP() << "needs an X display";
        }
        DemoTest::SetUp();
    }

    Json runDated(const std::string& date, int waitMs) {
        const std::string script = "date " + date + "\nwait " + std::to_string(waitMs) + "\nshot " +
                                   path("holiday.png") + "\ndump " + path("holiday.json") + "\n";
        const ProgramResult result = runProgram(path("Arvello"), script, Backend::Sdl);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        return readDump("holiday.json");
    }

    // The screen pixel at the middle of a control of `main`; nullopt for one under a pixel.
    std::optional<Rgb> middleOf(const Json& main, const Json& shape) const {
        // Control positions are relative to Main and in twips; adding Main's offset and dividing
        // by kTwipsPerPixel gives screen pixels. For example, left 10.2 and width 0.2 both round
        // to 10, a span of 0, so the shape is skipped.
        const double left = (main["left"].number() + shape["left"].number()) / kTwipsPerPixel;
        const double top = (main["top"].number() + shape["top"].number()) / kTwipsPerPixel;
        const double width = shape["width"].number() / kTwipsPerPixel;
        const double height = shape["height"].number() / kTwipsPerPixel;
        if (std::lround(left + width) - std::lround(left) < 1 ||
            std::lround(top + height) - std::lround(top) < 1) {
            return std::nullopt;
        }
        // The middle is truncated to whole pixels before the screenshot is sampled.
        return pixelAt(path("holiday.png"), static_cast<int>(left + width / 2),
                       static_cast<int>(top + height / 2));
    }
};

// Returns a static empty Json when no shape matches, so the caller's ASSERT on its shape text
// fails instead of reading a dangling reference.
const Json& snowShape(const Json& main, int index) {
    for (const Json& control : main["controls"].items) {
        if (control["name"].text == "shpSnow" && control["index"].number() == index) {
            return control;
        }
    }
    static const Json kMissing;
    return kMissing;
}

// The black form hands the screen over two seconds after the intro ends; a settings menu the
// player opened in between keeps the focus and stays open.
TEST_F(IntroHolidaysTest, TheSettingsMenuOpenedAsTheIntroHandsOverStaysOpen) {
    // Key 9 is pressed at 2.5 s, during the intro, and the scene is dumped 3 s later, after the
    // blanker has handed the screen over.
    const std::string script =
        "wait 2500\nkey down 9\nkey up 9\nwait 3000\ndump " + path("menu.json") + "\n";
    const ProgramResult result = runProgram(path("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json dump = readDump("menu.json");
    EXPECT_TRUE(form(dump, "frmMenu")["shown"].flag);
    EXPECT_TRUE(form(dump, "frmMenu")["active"].flag);
    EXPECT_FALSE(form(dump, "blanker")["shown"].flag);
}

TEST_F(IntroHolidaysTest, TheIntroShowsItsPictureThenTheBrowserFollows) {
    const std::string script = "wait 500\nshot " + path("intro.png") + "\ndump " +
                               path("intro.json") + "\nwait 4500\ndump " + path("after.json") +
                               "\n";
    const ProgramResult result = runProgram(path("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    const Json intro = readDump("intro.json");
    EXPECT_TRUE(form(intro, "blanker")["shown"].flag);
    // The intro player's playState is 2 while the intro plays and 0 in the later dump.
    EXPECT_EQ(intro["state"]["players"]["mpIntro"]["playState"].number(), 2);
    EXPECT_TRUE(intro["state"]["players"]["mpIntro"]["fileName"].text.ends_with("intro.mpeg"));
    int lit = 0;
    // Samples a 7×5 grid at 100-pixel steps, 35 points in all; a point counts as lit when its
    // channel sum is over 60, and more than 10 must be lit.
    for (int x = 100; x < 800; x += 100) {
        for (int y = 100; y < 600; y += 100) {
            const std::optional<Rgb> pixel = pixelAt(path("intro.png"), x, y);
            ASSERT_TRUE(pixel);
            lit += pixel->red + pixel->green + pixel->blue > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 10) << "the intro's picture is missing from the screen";

    const Json after = readDump("after.json");
    EXPECT_FALSE(form(after, "blanker")["shown"].flag);
    EXPECT_TRUE(form(after, "Main")["active"].flag);
    EXPECT_EQ(after["state"]["players"]["mpIntro"]["playState"].number(), 0);
}

TEST_F(IntroHolidaysTest, ChristmasSnowFallsAndThePathLabelGreets) {
    const Json dump = runDated("12/25/2026", 4000);
    const Json& main = form(dump, "Main");
    EXPECT_EQ(control(main, "lblPath")["text"].text, "Merry Christmas");
    EXPECT_EQ(dump["state"]["players"]["mpBg"]["fileName"].text, path("peanuts.mid"));
    // The background tune must match decryption.enc byte for byte.
    EXPECT_EQ(readFile("peanuts.mid"), readFile("decryption.enc"));
    int bright = 0;
    for (int i = 1; i <= kSnowCount; ++i) {
        const Json& shape = snowShape(main, i);
        ASSERT_EQ(shape["shape"].text, "circle") << i;
        EXPECT_EQ(shape["drawMode"].text, "or");
        EXPECT_TRUE(shape["visible"].flag);
        const double left = (main["left"].number() + shape["left"].number()) / kTwipsPerPixel;
        const double top = (main["top"].number() + shape["top"].number()) / kTwipsPerPixel;
        // Each flake's rounded top-left pixel counts as snow when every channel is at least 224;
        // more than 80 of the 100 must pass.
        const std::optional<Rgb> pixel =
            pixelAt(path("holiday.png"), static_cast<int>(std::lround(left)),
                    static_cast<int>(std::lround(top)));
        bright += pixel && pixel->red >= 224 && pixel->green >= 224 && pixel->blue >= 224;
    }
    EXPECT_GT(bright, 80) << "the snow is missing from the screen";
}

TEST_F(IntroHolidaysTest, HalloweenOvalsFallAndThePathLabelGreets) {
    // The greeting comes with a lightning flash, on one animation step in fifty.
    const Json dump = runDated("10/31/2026", 18000);
    const Json& main = form(dump, "Main");
    EXPECT_EQ(control(main, "lblPath")["text"].text, "Happy Halloween");
    EXPECT_EQ(dump["state"]["players"]["mpBg"]["fileName"].text, path("undertaker.mid"));
    int drawn = 0;
    int purple = 0;
    for (int i = 1; i <= kSnowCount; ++i) {
        const Json& shape = snowShape(main, i);
        ASSERT_EQ(shape["shape"].text, "oval") << i;
        // The packed colour is red 64 plus blue 64 times 65536, the same purple as the
        // Rgb{64,0,64} checked below.
        EXPECT_EQ(shape["backColour"].number(), 64 + 65536 * 64);
        EXPECT_EQ(shape["height"].number(), 4 * shape["width"].number());
        // Ovals narrower than a pixel are left out of drawn; more than half of the rest must show
        // exactly that purple at their middle.
        if (const std::optional<Rgb> pixel = middleOf(main, shape)) {
            ++drawn;
            purple += *pixel == Rgb{64, 0, 64};
        }
    }
    EXPECT_GT(purple, drawn / 2) << purple << " of " << drawn << " ovals seen";
}

} // namespace
} // namespace arv::test
