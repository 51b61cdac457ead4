// The intro's player: it keeps the file's time on the clock, raises playing-to-stopped on a stop
// and at the end, reports a file it cannot open, and shows the pictures that fall due.
#include "platform/media/video_media_player.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/form.h"
#include "tests/support/fake_desktop.h"

namespace arv::media {
namespace {

// Only "/host/intro.mpeg" opens, with a length of 1000 ms. Any other path fails, with an error
// that starts with the path, and the player prints that error.
class IntroProbe final : public MediaDurationProbe {
public:
    std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                             std::string* error) const override {
        if (hostPath == "/host/intro.mpeg") {
            return 1000;
        }
        if (error) {
            *error = hostPath + ": Invalid data found when processing input";
        }
        return std::nullopt;
    }
};

// A picture every 100 ms; records what the player asked, with the clock's time.
class TimedPictures final : public VideoPictures {
public:
    // pause() and resume() are not logged here. showFrameAt always offers the next multiple of
    // 100, so the end of the play comes from the probe's length, never from the pictures running
    // out.
    TimedPictures(const ui::Clock& clock, std::vector<std::string>& log)
        : m_clock(clock), m_log(log) {}

    void open(const std::string& hostPath) override { note("open " + hostPath); }
    void close(LastPicture last) override {
        note(last == LastPicture::Keep ? "close keep" : "close remove");
    }
    void pause() override {}
    void resume() override {}
    std::optional<ui::Milliseconds> showFrameAt(ui::Milliseconds position) override {
        note("show " + std::to_string(position));
        return (position / 100 + 1) * 100;
    }

private:
    void note(const std::string& what) {
        m_log.push_back(std::to_string(m_clock.now()) + " " + what);
    }

    const ui::Clock& m_clock;
    std::vector<std::string>& m_log;
};

std::string hostPathOf(const std::string& path) {
    return "/host/" + path;
}

class VideoMediaPlayerTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    // The control where pictures are shown is given before any file is set. The factory passed to
    // the player later receives that same control.
    void SetUp() override {
        player.showPicturesIn(screen);
        player.onPlayStateChange = [this](PlayState oldState, PlayState newState) {
            changes.emplace_back(oldState, newState);
        };
    }

    ui::Form form{desktop, "blanker"};
    ui::Control& screen = form.addControl("mpIntro", ui::ControlKind::Video);
    IntroProbe probe;
    std::vector<std::string> log;
    std::vector<std::pair<PlayState, PlayState>> changes;
    // A fresh TimedPictures is made for the control. The check confirms the player passes the
    // control given to showPicturesIn.
    VideoMediaPlayer player{loop, probe, hostPathOf, [this](ui::Control& control) {
                                EXPECT_EQ(&control, &screen);
                                return std::make_unique<TimedPictures>(loop.clock(), log);
                            }};
};

const std::pair<PlayState, PlayState> kPlayingToStopped{PlayState::Playing, PlayState::Stopped};

// The play starts at 500 with a 1000 ms file. Pictures 0 to 900 are shown every 100 ms. At 1500
// the file's end closes the pictures and keeps the last one instead of showing 1000. Two changes
// are raised: the start, then Playing to Stopped.
TEST_F(VideoMediaPlayerTest, PlaysThePicturesDueUntilTheFilesEndAndKeepsTheLast) {
    loop.runUntil(500);
    player.setFileName("intro.mpeg");
    player.play();
    loop.runUntil(750);
    EXPECT_EQ(player.playState(), PlayState::Playing);
    loop.runUntil(1600);

    EXPECT_EQ(player.playState(), PlayState::Stopped);
    const std::vector<std::string> expected = {"500 open /host/intro.mpeg",
                                               "500 show 0",
                                               "600 show 100",
                                               "700 show 200",
                                               "800 show 300",
                                               "900 show 400",
                                               "1000 show 500",
                                               "1100 show 600",
                                               "1200 show 700",
                                               "1300 show 800",
                                               "1400 show 900",
                                               "1500 close keep"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes.back(), kPlayingToStopped);
}

// A stop at 250 raises Playing to Stopped and closes with the picture removed. Running past the
// end due at 1500 adds no further change.
TEST_F(VideoMediaPlayerTest, StopRaisesPlayingToStoppedAndTakesThePictureAway) {
    player.setFileName("intro.mpeg");
    player.play();
    loop.runUntil(250);
    player.stop();

    EXPECT_EQ(player.playState(), PlayState::Stopped);
    ASSERT_EQ(changes.size(), 2U);
    EXPECT_EQ(changes.back(), kPlayingToStopped);
    EXPECT_EQ(log.back(), "250 close remove");
    loop.runUntil(2000);
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(VideoMediaPlayerTest, AFileThatCannotBeOpenedReadsBackEmptyAndSaysWhyOnce) {
    // The error output is captured only around setFileName and play, so the expected text shows
    // the reason is printed once. That text is "cannot play", then the host path, then the probe's
    // error.
    testing::internal::CaptureStderr();
    player.setFileName("broken.mpeg");
    player.play();
    const std::string said = testing::internal::GetCapturedStderr();

    EXPECT_EQ(player.fileName(), "");
    EXPECT_EQ(player.playState(), PlayState::Stopped);
    EXPECT_TRUE(changes.empty());
    // The rejected file reads back empty and no change is raised.
    EXPECT_EQ(said, "cannot play /host/broken.mpeg: Invalid data found when processing input\n");
}

TEST_F(VideoMediaPlayerTest, KeepsTheVolumeAsSet) {
    // A negative volume is kept as given.
    player.setVolume(-1200);
    EXPECT_EQ(player.volume(), -1200);
}

} // namespace
} // namespace arv::media
