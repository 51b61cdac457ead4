// The turning 3D cabinet on the real screen: on a demo game it is drawn in the 3D box over the
// captured backdrop, dressed with the game's marquee, turns as time passes, repeats exactly
// under a script and stops when the highlight moves; a model that cannot be drawn leaves the
// box empty and the browser answering.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "demo/glb_writer.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "tests/e2e/demo_fixture.h"
#include "tests/e2e/program_test.h"
#include "tests/e2e/test_pictures.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

// Pixels of a picture file, as 0xRRGGBB.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> rgb;

    std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

Pixels readPixels(const std::string& path) {
    sdl::SdlPictureDecoder decoder;
    const auto picture =
        std::dynamic_pointer_cast<const sdl::SdlPicture>(decoder.loadPicture(path));
    Pixels pixels;
    if (!picture) {
        return pixels;
    }
    SDL_Surface* surface = picture->surface();
    pixels.width = surface->w;
    pixels.height = surface->h;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            pixels.rgb.push_back(reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFFu);
        }
    }
    return pixels;
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(difference) > tolerance) {
            return false;
        }
    }
    return true;
}

class CabinetDemoTest : public DemoTest {};

// The box of a control in screen pixels, from a dump (the browser fills the screen).
PixelRect boxOf(const Json& control) {
    return {.left = static_cast<int>(control["left"].number() / 15),
            .top = static_cast<int>(control["top"].number() / 15),
            .width = static_cast<int>(control["width"].number() / 15),
            .height = static_cast<int>(control["height"].number() / 15)};
}

// How many pixels inside `box` of the screenshot differ from the backdrop stretched over it.
int differingFromBackdrop(const Pixels& shot, const Pixels& backdrop, PixelRect box) {
    int differing = 0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const std::uint32_t behind =
                backdrop.at(x * backdrop.width / box.width, y * backdrop.height / box.height);
            differing += near(shot.at(box.left + x, box.top + y), behind, 8) ? 0 : 1;
        }
    }
    return differing;
}

int pixelsNear(const Pixels& shot, PixelRect box, std::uint32_t colour, int tolerance) {
    int count = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            count += near(shot.at(x, y), colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(CabinetDemoTest, TheDemoGameTurnsInItsCabinetAndStopsWhenTheHighlightMoves) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    // The demo's intro plays for two seconds before the browser takes the screen.
    const std::string script = "wait 3000\nwait 1300\nshot " + path("a.png") + "\ndump " +
                               path("a.json") + "\nwait 500\nshot " + path("b.png") +
                               "\nkey down 40\nwait 100\nkey up 40\ndump " + path("moved.json") +
                               "\n";
    const ProgramResult result = runProgram(path("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    const Json shown = readDump("a.json");
    const Json& main = form(shown, "Main");
    const Json& viewer = control(main, "Sw1");
    ASSERT_TRUE(viewer["visible"].flag) << "the viewer said \"finished\"";
    EXPECT_TRUE(viewer["running"].flag);
    const PixelRect box = boxOf(viewer);
    ASSERT_GT(box.width, 0);

    const Pixels first = readPixels(path("a.png"));
    const Pixels backdrop = readPixels(path("dswmedia/cabbg.bmp"));
    ASSERT_FALSE(first.rgb.empty());
    ASSERT_FALSE(backdrop.rgb.empty());
    EXPECT_GT(differingFromBackdrop(first, backdrop, box), box.width * box.height / 5)
        << "the cabinet covers a good part of the box";
    EXPECT_FALSE(sameInside(path("a.png"), path("b.png"), box)) << "the cabinet turns";

    // The marquee's colour halfway down its gradient, on the model's marquee.
    const std::string marquee = control(main, "marquee")["picture"].text;
    const Pixels marqueePicture = readPixels(marquee);
    ASSERT_FALSE(marqueePicture.rgb.empty()) << marquee;
    const std::uint32_t marqueeColour =
        marqueePicture.at(marqueePicture.width / 10, marqueePicture.height / 2);
    EXPECT_GT(pixelsNear(first, box, marqueeColour, 20), 20)
        << "colour " << std::hex << marqueeColour;
    EXPECT_EQ(pixelsNear(backdrop, {0, 0, backdrop.width, backdrop.height}, marqueeColour, 20), 0);

    const Json moved = readDump("moved.json");
    const Json& stopped = control(form(moved, "Main"), "Sw1");
    EXPECT_FALSE(stopped["visible"].flag);
    EXPECT_FALSE(stopped["running"].flag);
    EXPECT_NE(moved["state"]["currentRow"].number(), shown["state"]["currentRow"].number());

    // A second run shows the very same cabinet at the same moment.
    const std::string again = "wait 3000\nwait 1300\nshot " + path("again.png") + "\n";
    ASSERT_EQ(runProgram(path("Arvello"), again, Backend::Sdl).exitStatus, 0);
    EXPECT_TRUE(sameInside(path("a.png"), path("again.png"), box));
}

// A skin with the screenshot box at the top left and the 3D box under it; no video previews.
constexpr const char* kCabinetSkin = "0,0,3072,2304\r\n-1\r\n"
                                     "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
                                     "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
                                     "0,0,0,0\r\n0\r\n5376,4800\r\n0\r\n0\r\n0,0\r\n"
                                     "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
                                     "2700,0,1500,2100\r\n-1\r\n0\r\n0\r\n0\r\n";

class CabinetModelTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.skin = kCabinetSkin,
                     .roms = path("roms"),
                     .artwork = path("art/"),
                     .directories = {kAllGames},
                     .lists = {listRow("dkong", "Donkey Kong") + listRow("pacman", "Pac-Man")}});
        makeFolder("dswmedia/models");
    }
};

// One million and one triangles over three corners.
std::string hugeModel() {
    demo::GlbMesh fan{"body", {1, 1, 1, 1}, {}, {}};
    fan.vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}},
                    {{1, 0, 0}, {0, 0, 1}, {1, 0}},
                    {{0, 1, 0}, {0, 0, 1}, {0, 1}}};
    fan.indices.reserve(3'000'003);
    for (int triangle = 0; triangle < 1'000'001; ++triangle) {
        fan.indices.insert(fan.indices.end(), {0, 1, 2});
    }
    return demo::glbBytes({fan});
}

// The viewer answers "finished" at once for a model it cannot draw, naming it once on standard
// error: the box stays empty and the found video plays in the screenshot box, as without a model.
TEST_F(CabinetModelTest, AModelThatCannotBeDrawnLeavesTheBoxEmptyAndTheVideoPlays) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    // The cabinet skin with video previews on.
    std::string skin = kCabinetSkin;
    skin.replace(skin.rfind("0\r\n0\r\n0\r\n"), 9, "0\r\n-1\r\n0\r\n");
    writeFile("themes/Arvello/skin.ini", skin);
    makeFolder("art/vids");
    ASSERT_TRUE(makePreviewVideo(path("art/vids/dkong.mp4"), PreviewFormat::Mp4, 4.0, 64, 48));
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"corrupt", "glTF\x02\0\0\0 not really a model"},
        {"empty", ""},
        {"huge", hugeModel()},
        {"of a kind the viewer does not read", "W3D model of a cabinet pack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("dswmedia/models/dkong.w3d", c.bytes);
        const std::string script = "wait 1500\nshot " + path("a.png") + "\ndump " +
                                   path("waiting.json") +
                                   "\nkey down 40\nwait 100\nkey up 40\n"
                                   "key down 38\nwait 100\nkey up 38\nwait 1500\ndump " +
                                   path("back.json") + "\n";
        const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
        ASSERT_EQ(result.exitStatus, 0) << result.output;

        const Json waiting = readDump("waiting.json");
        const Json& main = form(waiting, "Main");
        const Json& viewer = control(main, "Sw1");
        ASSERT_FALSE(viewer["commands"].items.empty());
        EXPECT_EQ(viewer["commands"].items.back().text.substr(0, 15), "show|dkong.w3d|");
        const Json& video = control(main, "screenvideo2");
        EXPECT_TRUE(video["visible"].flag);
        EXPECT_EQ(video["source"].text, path("art/vids/dkong.mp4"));
        EXPECT_EQ(video["playState"].number(), 2);
        const PixelRect box = boxOf(viewer);
        EXPECT_EQ(differingFromBackdrop(readPixels(path("a.png")),
                                        readPixels(path("dswmedia/cabbg.bmp")), box),
                  0);
        EXPECT_TRUE(control(form(readDump("back.json"), "Main"), "screenvideo2")["visible"].flag)
            << "the video plays again when the highlight comes back";
        std::size_t told = 0;
        for (std::size_t at = result.output.find("the 3D cabinet is not shown");
             at != std::string::npos;
             at = result.output.find("the 3D cabinet is not shown", at + 1)) {
            ++told;
        }
        EXPECT_EQ(told, 1u) << result.output;
    }
}

} // namespace
} // namespace arv::test
