// The headless backend: its file length probe on real files, its players found through the
// file-system seam, and a screen, renderer and input that need no display.
#include "platform/headless/headless_backend.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/file_duration_probe.h"
#include "platform/posix/posix_file_system.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/midi_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_media.h"

namespace arv::headless {
namespace {

// ---- Real files: a MIDI file written here, MP3 and MPEG made by the ffmpeg command ----------

class MediaFilesTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // tune.mid holds a single quarter note and an end of track and is expected to last 500 ms;
        // notes.txt is text that no player reads.
        writeFile("tune.mid", test::midiFile(0, 480, {test::kOneQuarterNote + test::kEndOfTrack}));
        writeFile("notes.txt", "not a sound at all\r\n");
    }
};

TEST_F(MediaFilesTest, TheProbeReadsTheLengthOfEachKindOfFile) {
    // The MP3, MPEG, RealVideo and MP4 files are made by an external command, so each must succeed
    // before the probe can be checked.
    ASSERT_TRUE(test::makeTone(path("tone.mp3"), 0.5));
    ASSERT_TRUE(test::makeVideo(path("intro.mpeg"), 0.8));
    ASSERT_TRUE(
        test::makePreviewVideo(path("pong.rm"), test::PreviewFormat::RealVideo2, 1.2, 64, 48));
    ASSERT_TRUE(test::makePreviewVideo(path("pong.mp4"), test::PreviewFormat::Mp4, 1.2, 64, 48));
    struct Case {
        const char* file;
        ui::Milliseconds expected;
        ui::Milliseconds tolerance;
    };
    // The encoder's delay and padding in the MP3 are not heard; each packet's time rounds;
    // the sound of a video ends on a whole sound frame.
    const Case cases[] = {{"tone.mp3", 500, 1},
                          {"tune.mid", 500, 0},
                          {"intro.mpeg", 800, 0},
                          {"pong.rm", 1200, 20},
                          {"pong.mp4", 1200, 30}};
    const FileDurationProbe probe;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        const std::optional<ui::Milliseconds> length = probe.duration(path(c.file), &error);
        ASSERT_TRUE(length.has_value()) << error;
        EXPECT_NEAR(static_cast<double>(*length), static_cast<double>(c.expected),
                    static_cast<double>(c.tolerance));
    }
}

TEST_F(MediaFilesTest, TheProbeRefusesFilesNoPlayerCouldPlay) {
    const FileDurationProbe probe;
    // A missing file, a text file and an empty name each give no length and a non-empty error.
    for (const char* file : {"missing.mp3", "notes.txt", ""}) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_EQ(probe.duration(path(file), &error), std::nullopt);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(MediaFilesTest, TheBackendsPlayerFindsFilesThroughTheFileSystemSeam) {
    ASSERT_TRUE(test::makeTone(path("tone.mp3"), 0.5));
    test::FakeDesktop fake;
    PosixFileSystem fileSystem;
    HeadlessBackend backend(fileSystem);
    const std::unique_ptr<media::MediaPlayer> player = backend.createMediaPlayer(fake.loop);

    // The name is built in upper case while the file on disk is tone.mp3; the player still finds
    // it through the file system and reports the name as it was given.
    const std::string asBuilt = root() + "TONE.MP3";
    player->setFileName(asBuilt);
    player->play();
    EXPECT_EQ(player->fileName(), asBuilt);
    // The loop's clock is virtual: at 400 ms the half-second tone is still playing, and by 600 ms
    // it has stopped.
    fake.loop.runUntil(400);
    EXPECT_EQ(player->playState(), media::PlayState::Playing);
    fake.loop.runUntil(600);
    EXPECT_EQ(player->playState(), media::PlayState::Stopped);
}

// ---- The screen, input and drawing ------------------------------------------------------------

TEST(HeadlessDisplayTest, HasOneDesktopModeAndRecordsEveryCall) {
    HeadlessDisplay display;
    // The one desktop mode is 1024 by 768 at 32 bits and 60 Hz.
    EXPECT_EQ(display.desktopMode(), (ui::DisplayMode{1024, 768, 32, 60}));
    display.hideTaskbar();
    // changeMode succeeds here, and the mode asked for becomes the current mode.
    EXPECT_TRUE(display.changeMode({800, 600, 16, 75}));
    EXPECT_EQ(display.currentMode(), (ui::DisplayMode{800, 600, 16, 75}));
    display.setPointerPosition(1024, 768);
    display.yieldScreen();
    display.reclaimScreen();
    display.showTaskbar();
    // Each command is recorded as text with its arguments, in call order; the mode queries are not
    // recorded.
    EXPECT_EQ(display.calls(),
              (std::vector<std::string>{"hideTaskbar", "changeMode 800 600 16 75",
                                        "setPointerPosition 1024 768", "yieldScreen",
                                        "reclaimScreen", "showTaskbar"}));
}

TEST(HeadlessRendererTest, CountsFramesTheLoopDrawsAndTakesNoScreenshot) {
    test::FakeDesktop fake;
    HeadlessRenderer renderer;
    fake.loop.setRenderer(&renderer);
    fake.loop.draw();
    fake.loop.draw();
    fake.desktop.invalidate();
    fake.loop.draw();
    // Two of the three draws reach the renderer: the second draw, with nothing invalidated since
    // the first, is skipped.
    EXPECT_EQ(renderer.frameCount(), 2);
    std::string error;
    // With no screen there is no screenshot, so saving fails and says why.
    EXPECT_FALSE(renderer.saveScreenshot("/tmp/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(HeadlessEventSourceTest, WaitsOutTheTimeGivenAndNeverEnds) {
    test::FakeDesktop fake;
    HeadlessEventSource source;
    const auto start = std::chrono::steady_clock::now();
    // pump returns true each time, so a loop driven by it never ends; given 30 ms, it waits out
    // that time in real time.
    EXPECT_TRUE(source.pump(fake.loop, 30));
    EXPECT_TRUE(source.pump(fake.loop, 0));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

} // namespace
} // namespace arv::headless
