// The preview decoder without a display: RealMedia and MP4 files come out as pictures at
// their positions, scaled to fit, in the same order every run; the worker holds while paused
// and never outlives the decoder.
#include "platform/sdl/video_decoder.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/clock_video_viewer.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_video_pictures.h"
#include "platform/ui/form.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_media.h"

namespace arv::sdl {
namespace {

// Packs the picture's rows, dropping any pitch padding past 4 × w bytes, into one byte vector that
// can be compared whole.
std::vector<std::uint8_t> pixelsOf(const SDL_Surface& surface) {
    const auto* bytes = static_cast<const std::uint8_t*>(surface.pixels);
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = bytes + y * surface.pitch;
        pixels.insert(pixels.end(), row, row + surface.w * 4);
    }
    return pixels;
}

// Pixels and positions of every frame in decode order; width and height are those of the last
// frame.
struct Decoded {
    std::vector<ui::Milliseconds> positions;
    std::vector<std::vector<std::uint8_t>> pictures;
    int width = 0;
    int height = 0;
};

// Decodes a file to its end, waiting for each frame, and expects it to finish without an error.
Decoded decodeAll(const std::string& path, ui::PixelSize maxSize = {}) {
    VideoDecoder::Options options;
    options.maxSize = maxSize;
    VideoDecoder decoder(path, options);
    Decoded decoded;
    while (decoder.nextPosition(FrameWait::UntilDecoded)) {
        VideoFrame frame = decoder.takeFrame();
        decoded.positions.push_back(frame.position);
        decoded.pictures.push_back(pixelsOf(*frame.surface));
        decoded.width = frame.surface->w;
        decoded.height = frame.surface->h;
    }
    EXPECT_TRUE(decoder.finished());
    EXPECT_EQ(decoder.error(), "");
    return decoded;
}

class VideoDecoderTest : public test::TempFolderTest {};

TEST_F(VideoDecoderTest, DecodesRealMediaAndMp4PreviewsFrameByFrame) {
    struct Case {
        const char* file;
        test::PreviewFormat format;
    };
    const Case cases[] = {{"rv10.rm", test::PreviewFormat::RealVideo1},
                          {"rv20.rm", test::PreviewFormat::RealVideo2},
                          {"clip.mp4", test::PreviewFormat::Mp4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(test::makePreviewVideo(path(c.file), c.format, 1.0, 96, 64));
        const Decoded decoded = decodeAll(path(c.file));
        // A 1-second clip gives 25 frames 40 ms apart: 0, 40, ... 960.
        ASSERT_EQ(decoded.positions.size(), 25u);
        for (std::size_t n = 0; n < decoded.positions.size(); ++n) {
            EXPECT_EQ(decoded.positions[n], static_cast<ui::Milliseconds>(n) * 40);
        }
        EXPECT_EQ(decoded.width, 96);
        EXPECT_EQ(decoded.height, 64);
        // First and last pictures must differ, so the clip moves; a second decode must match byte
        // for byte.
        EXPECT_NE(decoded.pictures.front(), decoded.pictures.back());
        EXPECT_EQ(decodeAll(path(c.file)).pictures, decoded.pictures) << "same pixels every run";
    }
}

TEST_F(VideoDecoderTest, ScalesPicturesDownToTheBox) {
    ASSERT_TRUE(
        test::makePreviewVideo(path("big.rm"), test::PreviewFormat::RealVideo2, 0.2, 320, 240));
    // A 320 × 240 clip into a 160 × 300 box is expected at 160 × 240: the width is cut to the box
    // while the height of 240 already fits.
    const Decoded decoded = decodeAll(path("big.rm"), {160, 300});
    EXPECT_EQ(decoded.width, 160);
    EXPECT_EQ(decoded.height, 240);
}

TEST_F(VideoDecoderTest, AFileThatCannotBeDecodedFinishesWithTheReason) {
    writeFile("broken.rm", "not a video at all");
    for (const std::string& file : {path("broken.rm"), path("missing.rm")}) {
        SCOPED_TRACE(file);
        VideoDecoder decoder(file, {});
        EXPECT_FALSE(decoder.nextPosition(FrameWait::UntilDecoded));
        EXPECT_TRUE(decoder.finished());
        // The reason must name the file, for both a broken and a missing one.
        EXPECT_NE(decoder.error().find(file), std::string::npos) << decoder.error();
    }
}

// The queue is full after a few pictures; a paused or full worker must still end promptly.
TEST_F(VideoDecoderTest, EndsItsWorkerWhetherFullPausedOrRunning) {
    ASSERT_TRUE(
        test::makePreviewVideo(path("long.rm"), test::PreviewFormat::RealVideo1, 4.0, 64, 48));
    // Nothing is checked after setPaused: the decoder's destructor at the end of each pass must
    // return while its worker is full, paused or running.
    for (const bool paused : {false, true}) {
        VideoDecoder decoder(path("long.rm"), {});
        ASSERT_TRUE(decoder.nextPosition(FrameWait::UntilDecoded));
        decoder.setPaused(paused);
    }
}

// A stop only asks: the worker ends by itself, paused, full or running, before anyone waits.
TEST_F(VideoDecoderTest, AWorkerToldToStopEndsWithoutBeingWaitedFor) {
    ASSERT_TRUE(
        test::makePreviewVideo(path("long.rm"), test::PreviewFormat::RealVideo1, 4.0, 64, 48));
    for (const bool paused : {false, true}) {
        VideoDecoder decoder(path("long.rm"), {});
        ASSERT_TRUE(decoder.nextPosition(FrameWait::UntilDecoded));
        decoder.setPaused(paused);
        decoder.requestStop();
        // Spins until the worker reports it has ended on its own; if it never does, the test
        // hangs.
        while (!decoder.workerDone()) {
            std::this_thread::yield();
        }
    }
}

TEST_F(VideoDecoderTest, PausedWorkerDecodesNothingMore) {
    ASSERT_TRUE(
        test::makePreviewVideo(path("long.rm"), test::PreviewFormat::RealVideo1, 4.0, 64, 48));
    VideoDecoder decoder(path("long.rm"), {});
    ASSERT_TRUE(decoder.nextPosition(FrameWait::UntilDecoded));
    decoder.setPaused(true);
    int taken = 0;
    // FrameWait::No takes only what is already decoded, so draining stops once the paused worker
    // adds nothing.
    while (decoder.nextPosition(FrameWait::No)) {
        decoder.takeFrame();
        ++taken;
    }
    EXPECT_LE(taken, 7) << "at most the queue and the picture in hand";
    decoder.setPaused(false);
    // After resuming, waiting brings another frame, so the pause did not end the clip.
    EXPECT_TRUE(decoder.nextPosition(FrameWait::UntilDecoded));
}

// A viewer on a virtual clock shows exactly the picture due at each moment.
TEST_F(VideoDecoderTest, ViewerOnAVirtualClockShowsThePictureDueAtEachMoment) {
    ASSERT_TRUE(
        test::makePreviewVideo(path("pong.rm"), test::PreviewFormat::RealVideo2, 1.0, 64, 48));
    const Decoded reference = decodeAll(path("pong.rm"));
    test::FakeDesktop fake;
    ui::Form form{fake.desktop, "Main"};
    ui::Control& control = form.addControl("screenvideo2", ui::ControlKind::Video);
    control.move(0, 0, 64 * ui::kTwipsPerPixel, 48 * ui::kTwipsPerPixel);
    // No probe, and pictures come from SdlVideoPictures on Exact timing without sound.
    media::ClockVideoViewer viewer{control,
                                   fake.loop,
                                   [](const std::string& p) { return p; },
                                   {.probe = nullptr,
                                    .pictures = std::make_unique<SdlVideoPictures>(
                                        control, FrameTiming::Exact, VideoSound::Off)}};
    viewer.setSource(path("pong.rm"));
    // The clip starts at 1000 ms of virtual time, so at offset at the frame due is at / 40: 0 and
    // 39 give frame 0, 40 frame 1, 130 frame 3, 500 frame 12, 960 frame 24.
    fake.loop.runUntil(1000);
    viewer.play();
    for (const ui::Milliseconds at : {0, 39, 40, 130, 500, 960}) {
        SCOPED_TRACE(at);
        fake.loop.runUntil(1000 + at);
        const auto* shown = dynamic_cast<const SdlPicture*>(control.picture().get());
        ASSERT_TRUE(shown);
        EXPECT_EQ(pixelsOf(*shown->surface()), reference.pictures[at / 40]);
        // The control's picture source stays empty while the video shows.
        EXPECT_EQ(control.pictureSource(), "");
    }
    // 3000 ms is two seconds past the start of the 1-second clip.
    fake.loop.runUntil(3000);
    EXPECT_EQ(viewer.playState(), media::PlayState::Stopped);
    EXPECT_TRUE(control.picture()) << "the last picture stays after the end";
    viewer.stop();
    EXPECT_FALSE(control.picture());
}

} // namespace
} // namespace arv::sdl
