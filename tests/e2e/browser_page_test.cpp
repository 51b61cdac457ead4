// The browser page of a real skin: text list, the five artwork boxes with real pictures, the
// path label and the arrows, the same under both backends and on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/program_test.h"
#include "tests/e2e/test_pictures.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

// Design canvas 7680 × 5760, shown on an 800 × 600 screen: 1 design twip = 1/96 pixel.
constexpr const char* kPageSkin = "0,0,3072,2304\r\n-1\r\n"       // screenshot: 320 × 240 px
                                  "0,3072,1536,2304\r\n-1\r\n"    // cabinet
                                  "2880,3072,1536,2304\r\n-1\r\n" // flyer
                                  "2880,0,3072,768\r\n-1\r\n"     // marquee: 320 × 80 px at y 300
                                  "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
                                  "4800,4800,2880,384\r\n-1\r\n" // path label
                                  "5376,4800\r\n-1\r\n0\r\n0,0\r\n"
                                  "0,0,0,0\r\n0\r\n"
                                  "3840,0,1536,1152\r\n-1\r\n" // title
                                  "0,0,0,0\r\n0\r\n0\r\n0\r\n0\r\n";

// The pictures pass through a video colour space on their way to PNG, so a channel may be a
// few steps off.
bool looksLike(const std::optional<Rgb>& pixel, Rgb expected) {
    // Each channel may be off by up to 8 steps either way.
    constexpr int kTolerance = 8;
    // Both differences are bounded, so it does not matter which value is larger.
    const auto near = [](int a, int b) { return a - b <= kTolerance && b - a <= kTolerance; };
    // A missing pixel never matches, whatever the expected colour.
    return pixel && near(pixel->red, expected.red) && near(pixel->green, expected.green) &&
           near(pixel->blue, expected.blue);
}

// Each test starts with the page skin and three games. dkong gets a red screenshot and a blue
// marquee, pacman only a green screenshot, and qix no pictures.
class BrowserPageTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.skin = kPageSkin,
                     .roms = path("roms"),
                     .artwork = path("art/"),
                     .directories = {kAllGames},
                     .lists = {listRow("dkong", "Donkey Kong") + listRow("pacman", "Pac-Man") +
                               listRow("qix", "Qix")}});
        makeFolder("art/snap");
        makeFolder("art/marquees");
        ASSERT_TRUE(makeSolidPicture(path("art/snap/dkong.png"), "red", 64, 48));
        ASSERT_TRUE(makeSolidPicture(path("art/marquees/dkong.png"), "blue", 64, 16));
        ASSERT_TRUE(makeSolidPicture(path("art/snap/pacman.png"), "green", 64, 48));
    }

    // Waits 200 ms, then writes the scene dump and a screenshot. The headless test and the backend
    // comparison share this script.
    std::string firstFrameScript() const {
        return "wait 200\ndump " + path("dump.json") + "\nshot " + path("shot.png") + "\n";
    }
};

TEST_F(BrowserPageTest, ArtworkBoxesListAndPathFromTheSkin) {
    const ProgramResult result =
        runProgram(programPath("Arvello"), firstFrameScript(), Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json dump = readDump("dump.json");
    const Json& main = form(dump, "Main");

    const Json& screen = control(main, "screen");
    EXPECT_TRUE(screen["visible"].flag);
    EXPECT_EQ(screen["picture"].text, path("art/snap/dkong.png"));
    // Dump sizes count 15 per screen pixel, so 4800 × 3600 is the 320 × 240 pixel box the skin
    // gives the screenshot.
    EXPECT_EQ(screen["width"].number(), 4800);
    EXPECT_EQ(screen["height"].number(), 3600);
    EXPECT_EQ(control(main, "marquee")["picture"].text, path("art/marquees/dkong.png"));
    // The label shows the name of the only directory written in SetUp.
    EXPECT_EQ(control(main, "lblPath")["text"].text, "All Games");
    EXPECT_TRUE(control(main, "lblPath")["visible"].flag);
    EXPECT_TRUE(control(main, "lblNav")["visible"].flag);
    EXPECT_EQ(control(main, "lblStatus")["font"].text, "DejaVu Sans");

    std::vector<std::string> shownTitles;
    // Rows named "ll" are the list's label slots; slots with empty text are skipped, leaving the
    // titles in list order.
    for (const Json& entry : main["controls"].items) {
        if (entry["name"].text == "ll" && !entry["text"].text.empty()) {
            shownTitles.push_back(entry["text"].text);
        }
    }
    EXPECT_EQ(shownTitles, (std::vector<std::string>{"Donkey Kong", "Pac-Man", "Qix"}));
}

TEST_F(BrowserPageTest, MovingDownARowShowsTheNextGamesPictures) {
    const std::string script =
        "wait 200\nkey down 40\nwait 60\nkey up 40\nwait 100\ndump " + path("dump.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json dump = readDump("dump.json");
    const Json& main = form(dump, "Main");
    // A 60 ms press of key 40 moves exactly one row, from dkong to pacman.
    EXPECT_EQ(dump["state"]["currentRow"].number(), 1);
    EXPECT_EQ(control(main, "screen")["picture"].text, path("art/snap/pacman.png"));
    EXPECT_EQ(control(main, "marquee")["picture"].text, "")
        << "no marquee for pacman and the skin has no placeholder";
}

// A damaged screenshot shows the skin's placeholder, as a missing one does, and standard error
// names it once however often the player comes back to it.
TEST_F(BrowserPageTest, DamagedScreenshotShowsThePlaceholderAndIsNamedOnce) {
    // Replaces dkong's red screenshot with bytes that are not a picture.
    writeFile("art/snap/dkong.png", "not a picture at all");
    // Gives the skin a placeholder to show in its place.
    ASSERT_TRUE(makeSolidPicture(path("themes/Arvello/screen32.jpg"), "gray", 32, 24));
    const std::string there = "key down 40\nwait 60\nkey up 40\nwait 100\n";
    const std::string back = "key down 38\nwait 60\nkey up 38\nwait 100\n";
    // Going down and back twice shows dkong three times, at start and after each return. A single
    // message therefore means repeat visits are not reported again.
    const std::string script =
        "wait 200\n" + there + back + there + back + "dump " + path("dump.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json dump = readDump("dump.json");
    const Json& screen = control(form(dump, "Main"), "screen");
    EXPECT_TRUE(screen["visible"].flag);
    EXPECT_TRUE(screen["picture"].text.ends_with("screen32.jpg")) << screen["picture"].text;
    const std::string named = "picture " + path("art/snap/dkong.png") + " not shown";
    const auto first = result.output.find(named);
    EXPECT_NE(first, std::string::npos) << result.output;
    // Searching on from one past the first hit must find no second copy of the message.
    EXPECT_EQ(result.output.find(named, first + 1), std::string::npos) << result.output;
}

// The SDL dump must equal the headless one byte for byte, so both backends build the same scene.
// Only the SDL run's screenshot is then sampled.
TEST_F(BrowserPageTest, BothBackendsAgreeAndTheScreenShowsThePictures) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    ASSERT_EQ(runProgram(programPath("Arvello"), firstFrameScript(), Backend::Headless).exitStatus,
              0);
    const std::string headless = readFile("dump.json");
    const ProgramResult sdl = runProgram(programPath("Arvello"), firstFrameScript(), Backend::Sdl);
    ASSERT_EQ(sdl.exitStatus, 0) << sdl.output;
    EXPECT_EQ(readFile("dump.json"), headless);

    // (160, 120) is the centre of the 320 × 240 screenshot box at the top left.
    EXPECT_TRUE(looksLike(pixelAt(path("shot.png"), 160, 120), Rgb{255, 0, 0}))
        << "the screenshot box shows the red picture";
    // (160, 340) is the centre of the 320 × 80 marquee box that starts at y 300.
    EXPECT_TRUE(looksLike(pixelAt(path("shot.png"), 160, 340), Rgb{0, 0, 255}))
        << "the marquee box shows the blue picture";
}

} // namespace
} // namespace arv::test
