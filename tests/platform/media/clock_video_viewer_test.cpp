// The video viewer on the clock: it plays for the file's length while shown, holds while
// hidden, and hands its pictures the positions that fall due.
#include "platform/media/clock_video_viewer.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/form.h"
#include "platform/ui/scene_dump.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/json_reader.h"

namespace arv::media {
namespace {

// The probe is keyed by host paths, that is, after onHost has prefixed "/host/". The error text is
// ignored.
class VideoLengthProbe final : public MediaDurationProbe {
public:
    std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                             std::string*) const override {
        const auto found = lengths.find(hostPath);
        // Any other path has no length. For example, "vids/none.rm" maps to "/host/vids/none.rm",
        // which is not in the map.
        return found == lengths.end() ? std::nullopt : std::optional(found->second);
    }

    std::map<std::string, ui::Milliseconds> lengths{{"/host/vids/pong.rm", 1000},
                                                    {"/host/vids/other.rm", 400}};
};

// Pictures every 100 ms up to `last`; records what the viewer asked, with the clock's time.
class FakePictures final : public VideoPictures {
public:
    // The fake logs each call prefixed with the clock's time. m_last is the last picture position
    // it can show.
    FakePictures(const ui::Clock& clock, std::vector<std::string>& log, ui::Milliseconds last)
        : m_clock(clock), m_log(log), m_last(last) {}

    void open(const std::string& hostPath) override { note("open " + hostPath); }
    void close(LastPicture last) override {
        note(last == LastPicture::Keep ? "close keep" : "close remove");
    }
    void pause() override { note("pause"); }
    void resume() override { note("resume"); }
    std::optional<ui::Milliseconds> showFrameAt(ui::Milliseconds position) override {
        note("show " + std::to_string(position));
        // The next picture is at the next multiple of 100 after the asked position: 0 gives 100,
        // 250 gives 300. At 900 with m_last 900, the next would be 1000, which is past the end, so
        // no further picture is offered.
        const ui::Milliseconds next = (position / 100 + 1) * 100;
        return next <= m_last ? std::optional(next) : std::nullopt;
    }

private:
    void note(const std::string& what) {
        m_log.push_back(std::to_string(m_clock.now()) + " " + what);
    }

    const ui::Clock& m_clock;
    std::vector<std::string>& m_log;
    ui::Milliseconds m_last;
};

// The viewer passes sources through this mapper before they reach the probe and the pictures.
std::string onHost(const std::string& path) {
    return "/host/" + path;
}

class ClockVideoViewerTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    ui::Form form{desktop, "Main"};
    ui::Control& control = form.addControl("screenvideo2", ui::ControlKind::Video);
    VideoLengthProbe probe;
    // With no pictures, the viewer keeps time on the clock alone and the play ends only by the
    // probe's length.
    ClockVideoViewer viewer{control, loop, onHost, {.probe = &probe, .pictures = nullptr}};
};

// The source is set at 500 and prepare() starts the play, so the 1000 ms file ends at 1500. At
// 1499, 999 ms have elapsed. A play() after the end starts from 0 again: at 2000 it is 500 ms in.
TEST_F(ClockVideoViewerTest, PlaysForTheFilesDurationAndKeepsItsSource) {
    loop.runUntil(500);
    viewer.setSource("vids/pong.rm");
    viewer.prepare();
    EXPECT_EQ(viewer.playState(), PlayState::Playing);
    // afterStart() follows prepare() here, and the end still falls at exactly 1500.
    viewer.afterStart();
    loop.runUntil(1499);
    EXPECT_EQ(viewer.playState(), PlayState::Playing);
    EXPECT_EQ(viewer.position(), 999);
    loop.runUntil(1500);
    EXPECT_EQ(viewer.playState(), PlayState::Stopped);
    EXPECT_EQ(viewer.source(), "vids/pong.rm");
    viewer.play();
    loop.runUntil(2000);
    EXPECT_EQ(viewer.position(), 500) << "a play after the end starts again";
}

// Hiding the control itself, not only through the viewer, holds the play at 300 while the clock
// runs to 5000. Showing it again through the viewer lets the remaining 700 ms run out at 5700.
TEST_F(ClockVideoViewerTest, HiddenTimeDoesNotCount) {
    viewer.setSource("vids/pong.rm");
    viewer.play();
    loop.runUntil(300);
    control.setVisible(false);
    loop.runUntil(5000);
    EXPECT_EQ(viewer.playState(), PlayState::Playing);
    EXPECT_EQ(viewer.position(), 300);
    viewer.setVisible(true);
    loop.runUntil(5699);
    EXPECT_EQ(viewer.playState(), PlayState::Playing);
    loop.runUntil(5700);
    EXPECT_EQ(viewer.playState(), PlayState::Stopped);
}

// Each case starts pong.rm at 0, acts at 200, and expects the viewer stopped at position 0.
// Running to 3000, past the 1000 ms length, shows nothing restarts or raises a later end.
TEST_F(ClockVideoViewerTest, StopNewSourceAndUnplayableFilesLeaveItStopped) {
    struct Case {
        const char* name;
        void (*act)(ClockVideoViewer&);
    };
    const Case cases[] = {
        {"stop", [](ClockVideoViewer& v) { v.stop(); }},
        {"new source", [](ClockVideoViewer& v) { v.setSource("vids/other.rm"); }},
        {"unloaded",
         [](ClockVideoViewer& v) {
             // An empty source leaves nothing to play, so play() keeps it stopped.
             v.setSource("");
             v.play();
         }},
        {"missing file",
         [](ClockVideoViewer& v) {
             // The mapped path is unknown to the probe, so this file has no length and does not
             // play.
             v.setSource("vids/none.rm");
             v.play();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own desktop and loop, so every clock starts at 0 and no alarm from an
        // earlier case can fire.
        test::FakeDesktop fake;
        ui::Form fakeForm{fake.desktop, "Main"};
        ClockVideoViewer fresh{fakeForm.addControl("screenvideo2", ui::ControlKind::Video),
                               fake.loop,
                               onHost,
                               {.probe = &probe, .pictures = nullptr}};
        fresh.setSource("vids/pong.rm");
        fresh.play();
        fake.loop.runUntil(200);
        c.act(fresh);
        EXPECT_EQ(fresh.playState(), PlayState::Stopped);
        EXPECT_EQ(fresh.position(), 0);
        fake.loop.runUntil(3000);
        EXPECT_EQ(fresh.playState(), PlayState::Stopped);
    }
}

TEST_F(ClockVideoViewerTest, DumpShowsSourceAndPlayStateBesideTheControlsOwnFields) {
    // The form is loaded and the viewer moved before the dump, so the control's own fields hold
    // known values.
    form.load();
    viewer.move(150, 300, 4800, 3600);
    viewer.setSource("vids/pong.rm");
    viewer.play();
    test::Json dump;
    ASSERT_TRUE(test::JsonReader(ui::sceneDumpText(desktop, 0, {})).read(dump));
    const test::Json& entry = dump["forms"][0]["controls"][0];
    EXPECT_EQ(entry["kind"].text, "video");
    EXPECT_TRUE(entry["visible"].flag);
    EXPECT_EQ(entry["top"].number(), 300);
    EXPECT_EQ(entry["height"].number(), 3600);
    // Beside the control's fields, the dump holds the viewer's source and its play state, which is
    // 2 while playing. The play state is the last key written.
    EXPECT_EQ(entry["source"].text, "vids/pong.rm");
    EXPECT_EQ(entry["playState"].number(), 2);
    EXPECT_EQ(entry.order.back(), "playState");
}

// The source is set at 0, but open and the first picture come only with play() at 1000. Pictures
// follow at 1100 and 1200. Hiding at 1250 pauses. Showing at 2000 resumes at 250, since hidden
// time does not count, and the next due picture, 300, comes 50 ms later. At 900 no further picture
// is offered. The play still ends at 2750, which is 2000 + (1000 - 250), by the probe's length,
// and the last picture is kept.
TEST(ClockVideoViewerPictures, ShowsEachDuePositionHoldsWhileHiddenAndKeepsTheLastPicture) {
    test::FakeDesktop fake;
    ui::Form form{fake.desktop, "Main"};
    ui::Control& control = form.addControl("screenvideo2", ui::ControlKind::Video);
    std::vector<std::string> log;
    VideoLengthProbe probe;
    ClockVideoViewer viewer{
        control,
        fake.loop,
        onHost,
        {.probe = &probe, .pictures = std::make_unique<FakePictures>(fake.clock, log, 900)}};
    viewer.setSource("vids/pong.rm");
    fake.loop.runUntil(1000);
    viewer.play();
    fake.loop.runUntil(1250);
    viewer.setVisible(false);
    fake.loop.runUntil(2000);
    viewer.setVisible(true);
    fake.loop.runUntil(4000);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "1000 open /host/vids/pong.rm", "1000 show 0", "1100 show 100",
                       "1200 show 200", "1250 pause", "2000 resume", "2000 show 250",
                       "2050 show 300", "2150 show 400", "2250 show 500", "2350 show 600",
                       "2450 show 700", "2550 show 800", "2650 show 900", "2750 close keep"}));
}

// With no probe, the length is unknown. Pictures at 0 and 100 each offer a next one, but at 200
// none follows (300 is past 200), so the play ends at exactly 200 and keeps the last picture. A
// play cut short by stop() instead closes with the picture removed.
TEST(ClockVideoViewerPictures, WithoutAProbeThePlayEndsAfterTheLastPicture) {
    test::FakeDesktop fake;
    ui::Form form{fake.desktop, "Main"};
    std::vector<std::string> log;
    ClockVideoViewer viewer{
        form.addControl("screenvideo2", ui::ControlKind::Video),
        fake.loop,
        onHost,
        {.probe = nullptr, .pictures = std::make_unique<FakePictures>(fake.clock, log, 200)}};
    viewer.setSource("vids/any.rm");
    viewer.play();
    fake.loop.runUntil(199);
    EXPECT_EQ(viewer.playState(), PlayState::Playing);
    fake.loop.runUntil(200);
    EXPECT_EQ(viewer.playState(), PlayState::Stopped);
    EXPECT_EQ(log.back(), "200 close keep");
    viewer.play();
    viewer.stop();
    EXPECT_EQ(log.back(), "200 close remove");
}

} // namespace
} // namespace arv::media
