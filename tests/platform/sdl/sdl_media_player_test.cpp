// The SDL_mixer player on SDL's dummy audio driver, which plays in real time without a sound
// card: real MP3 and MIDI files play and end, a corrupt file does not open.
#include "platform/sdl/sdl_media_player.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "tests/support/fake_graphics.h"
#include "tests/support/midi_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_media.h"

namespace arv::sdl {
namespace {

using Clock = std::chrono::steady_clock;

// Lets the loop sleep between polls instead of spinning.
class SleepingSource final : public ui::EventSource {
public:
    bool pump(ui::EventLoop&, ui::Milliseconds maxWait) override {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min<ui::Milliseconds>(maxWait, 5)));
        return true;
    }
};

// One middle C held for one second: 960 ticks (0x87 0x40) at 480 a quarter and the default
// tempo.
std::string oneSecondMidi() {
    return test::midiFile(
        0, 480,
        {test::bytes({0x00, 0x90, 0x3C, 0x64, 0x87, 0x40, 0x80, 0x3C, 0x40}) + test::kEndOfTrack});
}

class SdlMediaPlayerTest : public test::TempFolderTest {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        s_audio = SdlAudio::open(&error).release();
        ASSERT_NE(s_audio, nullptr) << error;
    }
    static void TearDownTestSuite() {
        delete s_audio;
        s_audio = nullptr;
    }
    void SetUp() override {
        TempFolderTest::SetUp();
        loop.setEventSource(&source);
    }

    // Plays the file to its end; the time it took, or -1 when it never started.
    double secondsToPlay(const std::string& file) {
        SdlMediaPlayer player(*s_audio, loop, [](const std::string& p) { return p; });
        std::vector<media::PlayState> changes;
        player.onPlayStateChange = [&](media::PlayState, media::PlayState now) {
            changes.push_back(now);
        };
        player.setFileName(file);
        EXPECT_EQ(player.fileName(), file);
        const auto start = Clock::now();
        player.play();
        EXPECT_EQ(player.playState(), media::PlayState::Playing);
        if (player.playState() != media::PlayState::Playing) {
            return -1;
        }
        loop.waitFor([&] { return player.playState() == media::PlayState::Stopped; });
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        EXPECT_EQ(changes, (std::vector{media::PlayState::Playing, media::PlayState::Stopped}));
        return seconds;
    }

    static SdlAudio* s_audio;
    ui::RealClock clock;
    test::FakeTextMeasurer measurer;
    test::FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    SleepingSource source;
};

SdlAudio* SdlMediaPlayerTest::s_audio = nullptr;

TEST_F(SdlMediaPlayerTest, RealFilesPlayForAboutTheirLength) {
    ASSERT_TRUE(test::makeTone(path("tone.mp3"), 1.0, test::Channels::Stereo));
    writeFile("tune.mid", oneSecondMidi());
    for (const char* file : {"tone.mp3", "tune.mid"}) {
        SCOPED_TRACE(file);
        const double seconds = secondsToPlay(path(file));
        EXPECT_GT(seconds, 0.8);
        EXPECT_LT(seconds, 3.0);
    }
}

TEST_F(SdlMediaPlayerTest, FilesThatDoNotOpenReadBackEmpty) {
    writeFile("corrupt.mp3", std::string(4000, '\x5a'));
    writeFile("empty.mid", "");
    for (const char* file : {"corrupt.mp3", "empty.mid", "missing.mp3"}) {
        SCOPED_TRACE(file);
        SdlMediaPlayer player(*s_audio, loop, [](const std::string& p) { return p; });
        player.setFileName(path(file));
        EXPECT_EQ(player.fileName(), "");
        player.play();
        EXPECT_EQ(player.playState(), media::PlayState::Stopped);
    }
}

TEST_F(SdlMediaPlayerTest, StopEndsAtOnceAndVolumeReadsBackAsSet) {
    ASSERT_TRUE(test::makeTone(path("long.mp3"), 5.0, test::Channels::Stereo));
    SdlMediaPlayer player(*s_audio, loop, [](const std::string& p) { return p; });
    int changes = 0;
    player.onPlayStateChange = [&](media::PlayState, media::PlayState) { ++changes; };
    player.setFileName(path("long.mp3"));
    player.setVolume(-3000);
    player.play();
    player.stop();
    EXPECT_EQ(player.playState(), media::PlayState::Stopped);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(player.volume(), -3000);
    player.setVolume(500);
    EXPECT_EQ(player.volume(), 500);
}

// The music streams; an effect played meanwhile has the stream taken, plays on its own
// channel over the music and ends while the music goes on.
TEST_F(SdlMediaPlayerTest, AnEffectPlaysOverStreamedMusicAndEndsFirst) {
    ASSERT_TRUE(test::makeTone(path("music.mp3"), 5.0, test::Channels::Stereo));
    ASSERT_TRUE(test::makeTone(path("effect.mp3"), 1.0, test::Channels::Stereo));
    SdlMediaPlayer music(*s_audio, loop, [](const std::string& p) { return p; });
    music.setFileName(path("music.mp3"));
    music.play();
    music.setCurrentPosition(0);

    const double seconds = secondsToPlay(path("effect.mp3"));

    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 3.0);
    EXPECT_EQ(music.playState(), media::PlayState::Playing);
    music.stop();
    EXPECT_EQ(music.playState(), media::PlayState::Stopped);
}

} // namespace
} // namespace arv::sdl
