// The 3D viewer on the clock: its answers arrive from the event loop after the delays a test
// sets, only for a running movie, and everything it was sent is recorded and dumped.
#include "platform/media/clock_cabinet_viewer.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/form.h"
#include "platform/ui/scene_dump.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/json_reader.h"

namespace arv::media {
namespace {

using Heard = std::vector<std::pair<ui::Milliseconds, std::string>>;

class ClockCabinetViewerTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    ClockCabinetViewerTest() {
        // Every answer is recorded with the virtual time at which it arrived.
        viewer.onText = [this](const std::string& text) { heard.emplace_back(clock.now(), text); };
    }

    ui::Form form{desktop, "Main"};
    ui::Control& control = form.addControl("Sw1", ui::ControlKind::Viewer3d);
    // ready comes 300 ms after play, and finished comes 700 ms after a show command.
    ClockCabinetViewer viewer{control, loop, {.ready = 300, .finished = 700}};
    Heard heard;
};

TEST_F(ClockCabinetViewerTest, AnswersReadyAfterPlayAndFinishedAfterShow) {
    loop.runUntil(1000);
    // Played at 1000, ready is due at 1300, and nothing is heard until the loop runs.
    viewer.play();
    EXPECT_TRUE(heard.empty()) << "an answer never comes from inside an operation";
    loop.runUntil(1299);
    EXPECT_TRUE(heard.empty());
    loop.runUntil(1400);
    // The show at 1400 makes finished due at 2100; speedrot brings no answer.
    viewer.sendCommand("show|pong.w3d|/m/|||||||cabbg.bmp|/d/|320|240");
    viewer.sendCommand("speedrot|2");
    loop.runUntil(5000);
    EXPECT_EQ(heard, (Heard{{1300, "ready"}, {2100, "finished"}}));
    // finished does not stop the movie.
    EXPECT_TRUE(viewer.running());
}

TEST_F(ClockCabinetViewerTest, PlayWhileRunningAnswersNoSecondReady) {
    viewer.play();
    loop.runUntil(100);
    // The second play, at 100 while the movie is already running, schedules nothing, so only the
    // first ready at 300 is heard.
    viewer.play();
    loop.runUntil(2000);
    EXPECT_EQ(heard, (Heard{{300, "ready"}}));
}

// Each case plays at 0, sends "show" at showAt and stops at stopAt (0: never).
TEST(ClockCabinetViewerAnswers, StopSilencesPendingAnswersAndCommandsWaitForReady) {
    struct Case {
        const char* name;
        ui::Milliseconds showAt;
        ui::Milliseconds stopAt;
        Heard expected;
    };
    // A stop silences any answer not yet delivered, and a show sent before ready is dropped rather
    // than queued; a show at 400, after ready at 300, gives finished at 1100.
    const Case cases[] = {
        {"stopped before ready", 250, 200, {}},
        {"stopped before finished", 400, 500, {{300, "ready"}}},
        {"show before ready is lost", 100, 0, {{300, "ready"}}},
        {"show after ready", 400, 0, {{300, "ready"}, {1100, "finished"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeDesktop fake;
        ui::Form form{fake.desktop, "Main"};
        ClockCabinetViewer viewer{form.addControl("Sw1", ui::ControlKind::Viewer3d),
                                  fake.loop,
                                  {.ready = 300, .finished = 700}};
        Heard heard;
        viewer.onText = [&](const std::string& text) {
            heard.emplace_back(fake.clock.now(), text);
        };
        viewer.play();
        // runUntil only moves forward, so whichever of stop and show comes first is done first.
        const bool stopFirst = c.stopAt != 0 && c.stopAt < c.showAt;
        if (stopFirst) {
            fake.loop.runUntil(c.stopAt);
            viewer.stop();
        }
        fake.loop.runUntil(c.showAt);
        viewer.sendCommand("show|x.w3d");
        if (c.stopAt != 0 && !stopFirst) {
            fake.loop.runUntil(c.stopAt);
            viewer.stop();
        }
        fake.loop.runUntil(5000);
        EXPECT_EQ(heard, c.expected);
        // Only a stop ends the running state.
        EXPECT_EQ(viewer.running(), c.stopAt == 0);
    }
}

TEST_F(ClockCabinetViewerTest, RecordsEveryCallAndDumpsTheLastTwentyCommands) {
    // Every call is recorded as text, in order, from setMovie through sendCommand.
    viewer.setMovie("/app/dswmedia/modelviewer.dcr");
    viewer.setOption26("True");
    viewer.stop();
    viewer.operation30();
    viewer.play();
    viewer.setSwitch("FALSE");
    // Twenty-five commands are more than the dump keeps, so the oldest five are left out of it.
    for (int n = 1; n <= 25; ++n) {
        viewer.sendCommand("skip|" + std::to_string(n));
    }
    ASSERT_EQ(viewer.commands().size(), 25u);
    const std::vector<std::string> firstCalls(viewer.calls().begin(), viewer.calls().begin() + 7);
    EXPECT_EQ(firstCalls,
              (std::vector<std::string>{"movie /app/dswmedia/modelviewer.dcr", "26 True", "stop",
                                        "30", "play", "switch FALSE", "command skip|1"}));

    // Loading the form and moving the control give the dump a position and size to report.
    form.load();
    control.move(15, 30, 4500, 3000);
    test::Json dump;
    ASSERT_TRUE(test::JsonReader(ui::sceneDumpText(desktop, 0, {})).read(dump));
    const test::Json& entry = dump["forms"][0]["controls"][0];
    EXPECT_EQ(entry["kind"].text, "viewer3d");
    EXPECT_EQ(entry["left"].number(), 15);
    EXPECT_EQ(entry["width"].number(), 4500);
    EXPECT_EQ(entry["movie"].text, "/app/dswmedia/modelviewer.dcr");
    EXPECT_EQ(entry["switch"].text, "FALSE");
    EXPECT_TRUE(entry["running"].flag);
    // The dump holds only the last twenty commands, skip|6 through skip|25, while commands() keeps
    // all 25.
    ASSERT_EQ(entry["commands"].items.size(), ClockCabinetViewer::kDumpedCommands);
    EXPECT_EQ(entry["commands"][0].text, "skip|6");
    EXPECT_EQ(entry["commands"][19].text, "skip|25");
}

} // namespace
} // namespace arv::media
