// The headless backend and the players that follow the event loop's clock.
#include "platform/headless/headless_backend.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/file_duration_probe.h"
#include "platform/media/clock_media_player.h"
#include "platform/media/midi_duration.h"
#include "platform/posix/posix_file_system.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "tests/support/fake_graphics.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_media.h"

namespace arv::headless {
namespace {

using media::ClockMediaPlayer;
using media::PlayState;
using Change = std::pair<PlayState, PlayState>;
using Changes = std::vector<Change>;

constexpr Change kStarted{PlayState::Stopped, PlayState::Playing};
constexpr Change kEnded{PlayState::Playing, PlayState::Stopped};

// ---- MIDI files written byte by byte -------------------------------------------------------

std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
    return out;
}

std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int value : values) {
        out += static_cast<char>(value);
    }
    return out;
}

std::string track(const std::string& events) {
    return "MTrk" + bigEndian(static_cast<std::uint32_t>(events.size()), 4) + events;
}

std::string midiFile(int format, int division, const std::vector<std::string>& tracks) {
    std::string file = "MThd" + bigEndian(6, 4) + bigEndian(format, 2) +
                       bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                       bigEndian(division, 2);
    for (const std::string& events : tracks) {
        file += track(events);
    }
    return file;
}

const std::string kEndOfTrack = bytes({0x00, 0xFF, 0x2F, 0x00});
// Middle C on at once, off 480 ticks (one quarter note, 0x83 0x60) later.
const std::string kOneQuarterNote = bytes({0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0});

// ---- The clock-driven player with a probe of made-up lengths ----------------------------------

class FakeProbe final : public media::MediaDurationProbe {
public:
    std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                             std::string* error) const override {
        probed.push_back(hostPath);
        const auto found = lengths.find(hostPath);
        if (found == lengths.end()) {
            if (error) {
                *error = "missing";
            }
            return std::nullopt;
        }
        return found->second;
    }

    std::map<std::string, ui::Milliseconds> lengths{{"/m/pop.mp3", 500}, {"/m/next.mid", 300}};
    mutable std::vector<std::string> probed;
};

class ClockMediaPlayerTest : public ::testing::Test {
protected:
    ClockMediaPlayerTest() {
        player.onPlayStateChange = [this](PlayState from, PlayState to) {
            changes.emplace_back(from, to);
        };
    }

    ui::VirtualClock clock;
    test::FakeTextMeasurer measurer;
    test::FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    FakeProbe probe;
    ClockMediaPlayer player{loop, probe, [](const std::string& path) { return path; }};
    Changes changes;
};

TEST_F(ClockMediaPlayerTest, PlaysForExactlyTheFilesDuration) {
    loop.runUntil(100);
    player.setFileName("/m/pop.mp3");
    player.play();
    EXPECT_EQ(player.playState(), PlayState::Playing);
    loop.runUntil(599);
    EXPECT_EQ(player.playState(), PlayState::Playing);
    EXPECT_EQ(changes, Changes{kStarted});
    loop.runUntil(600);
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    EXPECT_EQ(changes, (Changes{kStarted, kEnded}));
    EXPECT_EQ(player.fileName(), "/m/pop.mp3");
}

TEST_F(ClockMediaPlayerTest, StopRaisesTheSameChangeAsTheEndOnlyWhenPlaying) {
    player.setFileName("/m/pop.mp3");
    player.play();
    loop.runUntil(200);
    player.stop();
    player.stop();
    loop.runUntil(1000);
    EXPECT_EQ(changes, (Changes{kStarted, kEnded}));
    EXPECT_EQ(player.playState(), PlayState::Stopped);
}

TEST_F(ClockMediaPlayerTest, AFileThatCannotBeOpenedReadsBackEmptyAndDoesNotPlay) {
    player.setFileName("/m/pop.mp3");
    player.setFileName("/m/missing.mp3");
    player.play();
    EXPECT_EQ(player.fileName(), "");
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ClockMediaPlayerTest, RewindingWhilePlayingPlaysTheWholeFileAgain) {
    player.setFileName("/m/pop.mp3");
    player.play();
    loop.runUntil(300);
    player.setCurrentPosition(0);
    loop.runUntil(799);
    EXPECT_EQ(player.playState(), PlayState::Playing);
    loop.runUntil(800);
    EXPECT_EQ(changes, (Changes{kStarted, kEnded}));
}

TEST_F(ClockMediaPlayerTest, OpeningAnotherFileOrNoneStopsWithoutAChange) {
    for (const std::string next : {"/m/next.mid", ""}) {
        SCOPED_TRACE(next);
        changes.clear();
        player.setFileName("/m/pop.mp3");
        player.play();
        player.setFileName(next);
        loop.runUntil(clock.now() + 1000);
        EXPECT_EQ(player.fileName(), next);
        EXPECT_EQ(player.playState(), PlayState::Stopped);
        EXPECT_EQ(changes, Changes{kStarted});
    }
}

TEST_F(ClockMediaPlayerTest, AHandlerMayStartTheNextPieceAtTheEnd) {
    player.onPlayStateChange = [this](PlayState from, PlayState to) {
        changes.emplace_back(from, to);
        if (to == PlayState::Stopped && player.fileName() == "/m/pop.mp3") {
            player.setFileName("/m/next.mid");
            player.play();
        }
    };
    player.setFileName("/m/pop.mp3");
    player.play();
    loop.runUntil(799);
    EXPECT_EQ(player.fileName(), "/m/next.mid");
    EXPECT_EQ(player.playState(), PlayState::Playing);
    loop.runUntil(800);
    EXPECT_EQ(changes, (Changes{kStarted, kEnded, kStarted, kEnded}));
}

TEST_F(ClockMediaPlayerTest, TheProbeSeesTheMappedPathAndFileNameTheOneGiven) {
    ClockMediaPlayer mapped(loop, probe, [](const std::string&) { return "/m/pop.mp3"; });
    mapped.setFileName("C:\\Themes\\POP.MP3");
    EXPECT_EQ(probe.probed.back(), "/m/pop.mp3");
    EXPECT_EQ(mapped.fileName(), "C:\\Themes\\POP.MP3");
    EXPECT_EQ(mapped.duration(), 500);
}

TEST_F(ClockMediaPlayerTest, VolumeReadsBackAsSet) {
    for (const int volume : {3000, -3000, 0, -10000}) {
        player.setVolume(volume);
        EXPECT_EQ(player.volume(), volume);
    }
}

TEST_F(ClockMediaPlayerTest, APlayerDestroyedWhilePlayingLeavesNoAlarm) {
    bool ended = false;
    {
        ClockMediaPlayer brief(loop, probe, [](const std::string& path) { return path; });
        brief.onPlayStateChange = [&](PlayState, PlayState to) {
            ended = to == PlayState::Stopped;
        };
        brief.setFileName("/m/pop.mp3");
        brief.play();
    }
    loop.runUntil(1000);
    EXPECT_FALSE(ended);
}

// ---- MIDI lengths -----------------------------------------------------------------------------

TEST(MidiDurationTest, LengthsFollowTempoAndTimeDivision) {
    const std::string slowTempo = bytes({0x00, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40}); // 1 s a beat
    const std::string halfwayFaster = bytes({0x00, 0x90, 60, 100, 0x81, 0x70, 0xFF, 0x51, 0x03,
                                             0x03, 0xD0, 0x90, 0x81, 0x70, 0x80, 60, 0});
    // Running status: the second note-off reuses the first one's status byte.
    const std::string runningStatus =
        bytes({0x00, 0x90, 60, 100, 0x00, 64, 100, 0x83, 0x60, 0x80, 60, 0, 0x83, 0x60, 64, 0});
    struct Case {
        const char* name;
        std::string file;
        ui::Milliseconds expected;
    };
    const Case cases[] = {
        {"default tempo", midiFile(0, 480, {kOneQuarterNote + kEndOfTrack}), 500},
        {"tempo set", midiFile(0, 480, {slowTempo + kOneQuarterNote + kEndOfTrack}), 1000},
        // 240 ticks at 0.5 s a beat, then 240 at 0.25 s a beat.
        {"tempo change", midiFile(0, 480, {halfwayFaster + kEndOfTrack}), 375},
        {"running status", midiFile(0, 480, {runningStatus + kEndOfTrack}), 1000},
        {"longest track", midiFile(1, 480, {slowTempo + kEndOfTrack, kOneQuarterNote}), 1000},
        {"tracks in sequence", midiFile(2, 480, {kOneQuarterNote, kOneQuarterNote}), 1000},
        // 25 frames of 40 ticks: a tick is 1 ms whatever the tempo.
        {"time code", midiFile(0, 0xE728, {slowTempo + kOneQuarterNote + kEndOfTrack}), 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(media::looksLikeMidi(c.file));
        EXPECT_EQ(media::midiDuration(c.file), c.expected);
    }
}

TEST(MidiDurationTest, DamagedFilesHaveNoLength) {
    const std::string good = midiFile(0, 480, {kOneQuarterNote + kEndOfTrack});
    const std::string cases[] = {
        good.substr(0, good.size() - 3),            // track cut short
        midiFile(0, 480, {}),                       // no track
        midiFile(0, 0, {kOneQuarterNote}),          // no time division
        midiFile(0, 480, {bytes({0x00, 60, 100})}), // data before any status
        midiFile(0, 480, {bytes({0x80, 0x80, 0x80, 0x80, 0x01, 0x90, 60, 0})}), // delta too long
        "MThd" + bigEndian(4, 4) + bigEndian(0, 2) + bigEndian(1, 2),           // header too short
    };
    for (const std::string& file : cases) {
        EXPECT_EQ(media::midiDuration(file), std::nullopt);
    }
}

// ---- Real files: a MIDI file written here, MP3 and MPEG made by the ffmpeg command ----------

class MediaFilesTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        writeFile("tune.mid", midiFile(0, 480, {kOneQuarterNote + kEndOfTrack}));
        writeFile("notes.txt", "not a sound at all\r\n");
    }
};

TEST_F(MediaFilesTest, TheProbeReadsTheLengthOfEachKindOfFile) {
    ASSERT_TRUE(test::makeTone(path("tone.mp3"), 0.5));
    ASSERT_TRUE(test::makeVideo(path("intro.mpeg"), 0.8));
    struct Case {
        const char* file;
        ui::Milliseconds expected;
        ui::Milliseconds tolerance;
    };
    // The encoder's delay and padding in the MP3 are not heard; each packet's time rounds.
    const Case cases[] = {{"tone.mp3", 500, 1}, {"tune.mid", 500, 0}, {"intro.mpeg", 800, 0}};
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
    for (const char* file : {"missing.mp3", "notes.txt", ""}) {
        SCOPED_TRACE(file);
        std::string error;
        EXPECT_EQ(probe.duration(path(file), &error), std::nullopt);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(MediaFilesTest, TheBackendsPlayerFindsFilesThroughTheFileSystemSeam) {
    ASSERT_TRUE(test::makeTone(path("tone.mp3"), 0.5));
    ui::VirtualClock clock;
    test::FakeTextMeasurer measurer;
    test::FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    PosixFileSystem fileSystem;
    HeadlessBackend backend(fileSystem);
    const std::unique_ptr<media::MediaPlayer> player = backend.createMediaPlayer(loop);

    const std::string asBuilt = root() + "TONE.MP3";
    player->setFileName(asBuilt);
    player->play();
    EXPECT_EQ(player->fileName(), asBuilt);
    loop.runUntil(400);
    EXPECT_EQ(player->playState(), PlayState::Playing);
    loop.runUntil(600);
    EXPECT_EQ(player->playState(), PlayState::Stopped);
}

// ---- The screen, input and drawing ------------------------------------------------------------

TEST(HeadlessDisplayTest, HasOneDesktopModeAndRecordsEveryCall) {
    HeadlessDisplay display;
    EXPECT_EQ(display.desktopMode(), (ui::DisplayMode{1024, 768, 32, 60}));
    display.hideTaskbar();
    EXPECT_TRUE(display.changeMode({800, 600, 16, 75}));
    EXPECT_EQ(display.currentMode(), (ui::DisplayMode{800, 600, 16, 75}));
    display.setPointerPosition(1024, 768);
    display.yieldScreen();
    display.reclaimScreen();
    display.restoreMode();
    display.showTaskbar();
    EXPECT_EQ(display.currentMode(), display.desktopMode());
    EXPECT_EQ(display.calls(),
              (std::vector<std::string>{"hideTaskbar", "changeMode 800 600 16 75",
                                        "setPointerPosition 1024 768", "yieldScreen",
                                        "reclaimScreen", "restoreMode", "showTaskbar"}));
}

TEST(HeadlessRendererTest, CountsFramesTheLoopDrawsAndTakesNoScreenshot) {
    ui::VirtualClock clock;
    test::FakeTextMeasurer measurer;
    test::FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    HeadlessRenderer renderer;
    loop.setRenderer(&renderer);
    loop.draw();
    loop.draw();
    desktop.invalidate();
    loop.draw();
    EXPECT_EQ(renderer.frameCount(), 2);
    std::string error;
    EXPECT_FALSE(renderer.saveScreenshot("/tmp/shot.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(HeadlessEventSourceTest, WaitsOutTheTimeGivenAndNeverEnds) {
    ui::VirtualClock clock;
    test::FakeTextMeasurer measurer;
    test::FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    HeadlessEventSource source;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(source.pump(loop, 30));
    EXPECT_TRUE(source.pump(loop, 0));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

} // namespace
} // namespace arv::headless
