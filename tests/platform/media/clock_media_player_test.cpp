// The player that follows the event loop's clock, with a probe of made-up lengths: it plays
// for exactly a file's length and raises the same changes as a real player.
#include "platform/media/clock_media_player.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fake_desktop.h"

namespace arv::media {
namespace {

using Change = std::pair<PlayState, PlayState>;
using Changes = std::vector<Change>;

// kStarted is the change raised when a play begins. kEnded is raised both by stop() and when the
// file's length runs out, so the tests can compare whole sequences of changes against these two.
constexpr Change kStarted{PlayState::Stopped, PlayState::Playing};
constexpr Change kEnded{PlayState::Playing, PlayState::Stopped};

// The probe answers from a fixed map of lengths in milliseconds and records every path it is asked
// about. An unknown path yields no length and, when an error string is given, the text "missing".
class FakeProbe final : public MediaDurationProbe {
public:
    std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                             std::string* error) const override {
        // The probe records the path it receives, not the name the player was given, so a test can
        // check which path the player's mapper produced.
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
    // This member is mutable because duration() is const but must still record each call.
    mutable std::vector<std::string> probed;
};

class ClockMediaPlayerTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    ClockMediaPlayerTest() {
        // The handler appends every (from, to) pair in the order the player raises them. Each test
        // then checks the full history, including that nothing extra was raised.
        player.onPlayStateChange = [this](PlayState from, PlayState to) {
            changes.emplace_back(from, to);
        };
    }

    FakeProbe probe;
    // The third argument maps a given file name to the path the probe sees. Here it is the
    // identity, so the probe's keys are the names the tests pass.
    ClockMediaPlayer player{loop, probe, [](const std::string& path) { return path; }};
    Changes changes;
};

// The play starts at 100 with a 500 ms file, so its end falls due at 600. At 599 the player is
// still playing; at 600 it has stopped. The file name survives the end.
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

// The stop at 200 raises Playing to Stopped once. The second stop raises nothing because the
// player is already stopped. Running to 1000 shows the end that was due at 500 was cancelled and
// does not add a second kEnded.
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

// A name the probe rejects replaces the earlier good name and reads back empty. The later play()
// then neither starts nor raises a change.
TEST_F(ClockMediaPlayerTest, AFileThatCannotBeOpenedReadsBackEmptyAndDoesNotPlay) {
    player.setFileName("/m/pop.mp3");
    player.setFileName("/m/missing.mp3");
    player.play();
    EXPECT_EQ(player.fileName(), "");
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    EXPECT_TRUE(changes.empty());
}

// Rewinding at 300 restarts the full 500 ms, so the end moves from 500 to 800. Only one kEnded
// appears, which shows the first end was cancelled.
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
    // Each pass clears the history and starts a new play of pop.mp3. Changing the file while
    // playing must stop the player without raising kEnded, both for another file and for no file.
    for (const std::string next : {"/m/next.mid", ""}) {
        SCOPED_TRACE(next);
        changes.clear();
        player.setFileName("/m/pop.mp3");
        player.play();
        player.setFileName(next);
        // The loop's clock keeps running across passes, so the deadline is set relative to now
        // rather than as a fixed time.
        loop.runUntil(clock.now() + 1000);
        EXPECT_EQ(player.fileName(), next);
        EXPECT_EQ(player.playState(), PlayState::Stopped);
        EXPECT_EQ(changes, Changes{kStarted});
    }
}

TEST_F(ClockMediaPlayerTest, AHandlerMayStartTheNextPieceAtTheEnd) {
    // This handler replaces the fixture's. When pop.mp3 ends at 500, it opens and plays next.mid
    // (300 ms) from inside the callback, so the second end falls at 800. The player must accept
    // re-entrant calls made from its own change callback.
    player.onPlayStateChange = [this](PlayState from, PlayState to) {
        changes.emplace_back(from, to);
        // The file-name check stops the chain, so next.mid's end does not start another piece.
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
    // The mapper returns one fixed path whatever it is given. The probe sees that mapped path,
    // fileName() returns the name exactly as given, and duration() is the probe's 500.
    ClockMediaPlayer mapped(loop, probe, [](const std::string&) { return "/m/pop.mp3"; });
    mapped.setFileName("C:\\Themes\\POP.MP3");
    EXPECT_EQ(probe.probed.back(), "/m/pop.mp3");
    EXPECT_EQ(mapped.fileName(), "C:\\Themes\\POP.MP3");
    EXPECT_EQ(mapped.duration(), 500);
}

TEST_F(ClockMediaPlayerTest, VolumeReadsBackAsSet) {
    // Positive, negative and zero values are all read back unchanged; none of them is clamped.
    for (const int volume : {3000, -3000, 0, -10000}) {
        player.setVolume(volume);
        EXPECT_EQ(player.volume(), volume);
    }
}

// If destroying the player raised a Stopped change, or left its end alarm due at 500 running, the
// handler would set ended. Running to 1000 shows neither happens. The flag outlives the player, so
// a late call would not touch freed memory in the test itself.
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

} // namespace
} // namespace arv::media
