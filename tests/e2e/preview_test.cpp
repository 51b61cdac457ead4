// The video preview on the real screen: it plays in the screenshot box once the highlight has
// rested a second, leaves the rest of the screen alone, and stops when the highlight moves.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_test.h"
#include "tests/e2e/test_pictures.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

// Design canvas 7680 × 5760 on an 800 × 600 screen: the screenshot box is 320 × 240 pixels at
// the top left, the list to its right; video previews on (the 26th line).
constexpr const char* kPreviewSkin = "0,0,3072,2304\r\n-1\r\n"
                                     "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
                                     "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
                                     "0,0,0,0\r\n0\r\n5376,4800\r\n0\r\n0\r\n0,0\r\n"
                                     "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
                                     "0,0,0,0\r\n0\r\n0\r\n-1\r\n0\r\n";

// The screenshot box from the skin: 320 × 240 pixels at the top left of the 800 × 600 screen.
constexpr PixelRect kScreenBox{.left = 0, .top = 0, .width = 320, .height = 240};
// Everything from 10 pixels below the box to the bottom of the screen, across its full width.
constexpr PixelRect kBelowTheBox{.left = 0, .top = 250, .width = 800, .height = 350};
// The strip to the right of the box, 10 pixels clear of it and as tall as it; the list is drawn
// here.
constexpr PixelRect kListSide{.left = 330, .top = 0, .width = 470, .height = 240};

class PreviewTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // dkong is the first row, so the highlight rests on it from the start; pacman has neither
        // a snapshot nor a video.
        writeAppDir({.skin = kPreviewSkin,
                     .roms = path("roms"),
                     .artwork = path("art/"),
                     .directories = {kAllGames},
                     .lists = {listRow("dkong", "Donkey Kong") + listRow("pacman", "Pac-Man")}});
        makeFolder("art/snap");
        makeFolder("art/vids");
        ASSERT_TRUE(makeSolidPicture(path("art/snap/dkong.png"), "red", 64, 48));
        // A 4-second RealVideo 2 clip at the box's size, so it keeps playing across both
        // screenshots.
        ASSERT_TRUE(
            makePreviewVideo(path("art/vids/dkong.rm"), PreviewFormat::RealVideo2, 4.0, 320, 240));
    }
};

TEST_F(PreviewTest, TheVideoPlaysInTheScreenshotBoxAndStopsWhenTheHighlightMoves) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    // The screenshots are taken about 1.7 s and 2.2 s after the start, well past the one-second
    // rest. moved.json is dumped between Down's key-down and key-up, and next.json 100 ms after
    // the key-up.
    const std::string script = "wait 200\nwait 1500\nshot " + path("a.png") + "\nwait 500\nshot " +
                               path("b.png") + "\ndump " + path("playing.json") +
                               "\nkey down 40\ndump " + path("moved.json") +
                               "\nwait 100\nkey up 40\nwait 100\ndump " + path("next.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    // Pixels that differ inside the box mean the video is moving; everywhere else the two
    // screenshots must match.
    EXPECT_FALSE(sameInside(path("a.png"), path("b.png"), kScreenBox)) << "the video plays";
    EXPECT_TRUE(sameInside(path("a.png"), path("b.png"), kBelowTheBox));
    EXPECT_TRUE(sameInside(path("a.png"), path("b.png"), kListSide));

    const Json playing = readDump("playing.json");
    const Json& video = control(form(playing, "Main"), "screenvideo2");
    EXPECT_TRUE(video["visible"].flag);
    EXPECT_EQ(video["source"].text, path("art/vids/dkong.rm"));
    // playState is 2 while the video plays and 0 once it has stopped.
    EXPECT_EQ(video["playState"].number(), 2);
    // The still snapshot control is hidden while the video is shown in its place.
    EXPECT_FALSE(control(form(playing, "Main"), "screen")["visible"].flag);

    const Json moved = readDump("moved.json");
    const Json& stopped = control(form(moved, "Main"), "screenvideo2");
    // The video has already stopped at the key-down, before the key is released.
    EXPECT_FALSE(stopped["visible"].flag);
    EXPECT_EQ(stopped["playState"].number(), 0);

    const Json next = readDump("next.json");
    // Row 1 is Pac-Man, which has no video, so the source is emptied and the still screenshot
    // control returns.
    EXPECT_EQ(next["state"]["currentRow"].number(), 1);
    EXPECT_EQ(control(form(next, "Main"), "screenvideo2")["source"].text, "");
    EXPECT_TRUE(control(form(next, "Main"), "screen")["visible"].flag);
}

// A tap of Up on the first row moves nothing: at its key-up the video starts again.
TEST_F(PreviewTest, APressThatMovesNothingLetsTheVideoPlayAgain) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    // Up (38) on row 0 moves nothing. tapped.json is dumped 100 ms after the key-up, while the
    // video is still hidden; the screenshots come 1.5 s and 2 s later.
    const std::string script = "wait 1500\nkey down 38\nwait 50\nkey up 38\nwait 100\ndump " +
                               path("tapped.json") + "\nwait 1500\nshot " + path("a.png") +
                               "\nwait 500\nshot " + path("b.png") + "\ndump " +
                               path("again.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    const Json tapped = readDump("tapped.json");
    // The row stays 0, which proves the tap moved nothing.
    EXPECT_EQ(tapped["state"]["currentRow"].number(), 0);
    EXPECT_FALSE(control(form(tapped, "Main"), "screenvideo2")["visible"].flag);
    const Json again = readDump("again.json");
    const Json& video = control(form(again, "Main"), "screenvideo2");
    EXPECT_TRUE(video["visible"].flag);
    EXPECT_EQ(video["source"].text, path("art/vids/dkong.rm"));
    EXPECT_EQ(video["playState"].number(), 2);
    EXPECT_FALSE(sameInside(path("a.png"), path("b.png"), kScreenBox)) << "the video plays";
}

} // namespace
} // namespace arv::test
