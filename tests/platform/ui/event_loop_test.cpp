// The event loop on a virtual clock: timers, alarms, posted work and re-entrant doEvents().
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "tests/support/fake_desktop.h"

namespace arv::ui {
namespace {

class EventLoopTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    Form main{desktop, "Main"};

    void SetUp() override { main.load(); }
};

TEST_F(EventLoopTest, TimersFireOncePerIntervalOfVirtualTime) {
    struct Case {
        Milliseconds interval;
        bool enabled;
        int expectedTicks;
    };
    const Case cases[] = {{5, true, 20}, {150, true, 0}, {30, true, 3}, {5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Timer& timer = main.addTimer("t" + std::to_string(c.interval), c.interval, c.enabled);
        int ticks = 0;
        timer.onTick = [&] { ++ticks; };
        loop.runUntil(clock.now() + 100);
        timer.setEnabled(false);
        EXPECT_EQ(ticks, c.expectedTicks);
    }
}

TEST_F(EventLoopTest, TimersOfUnloadedFormsDoNotFire) {
    Form menu(desktop, "frmMenu");
    Timer& timer = menu.addTimer("timhigh", 10, true);
    int ticks = 0;
    timer.onTick = [&] { ++ticks; };
    loop.runUntil(100);
    EXPECT_EQ(ticks, 0);
}

TEST_F(EventLoopTest, DueWorkRunsInTimeOrder) {
    std::vector<std::string> order;
    Timer& slow = main.addTimer("slow", 30, true);
    Timer& fast = main.addTimer("fast", 20, true);
    slow.onTick = [&] {
        order.push_back("slow@" + std::to_string(clock.now()));
        slow.setEnabled(false);
    };
    fast.onTick = [&] {
        order.push_back("fast@" + std::to_string(clock.now()));
        fast.setEnabled(false);
    };
    loop.scheduleAt(25, [&] { order.push_back("alarm@25"); });
    loop.post([&] { order.push_back("posted@0"); });
    loop.runUntil(50);

    const std::vector<std::string> expected = {"posted@0", "fast@20", "alarm@25", "slow@30"};
    EXPECT_EQ(order, expected);
}

TEST_F(EventLoopTest, CancelledAlarmNeverRuns) {
    bool ran = false;
    const auto id = loop.scheduleAt(10, [&] { ran = true; });
    loop.cancel(id);
    loop.runUntil(20);
    EXPECT_FALSE(ran);
}

// A handler that waits for something lets other timers run meanwhile, but
// its own timer is not re-entered.
TEST_F(EventLoopTest, NestedDoEventsRunsOtherTimersButNotTheWaitingOne) {
    Timer& waiting = main.addTimer("timplayBg", 10, true);
    Timer& other = main.addTimer("timhigh", 15, true);
    int waitingEntries = 0;
    int otherTicks = 0;
    bool soundEnded = false;
    loop.scheduleAt(100, [&] { soundEnded = true; });
    waiting.onTick = [&] {
        ++waitingEntries;
        while (!soundEnded) {
            loop.runUntil(clock.now() + 1);
        }
        waiting.setEnabled(false);
    };
    other.onTick = [&] { ++otherTicks; };
    loop.runUntil(120);

    EXPECT_EQ(waitingEntries, 1);
    EXPECT_GE(otherTicks, 6);
    EXPECT_TRUE(soundEnded);
}

TEST_F(EventLoopTest, QuitEndsRunWithItsStatus) {
    loop.scheduleAt(0, [&] { loop.quit(3); });
    class NeverEnding final : public EventSource {
    public:
        bool pump(EventLoop& eventLoop, Milliseconds) override {
            eventLoop.waitUntil(eventLoop.clock().now() + 10);
            return true;
        }
    } source;
    loop.setEventSource(&source);
    EXPECT_EQ(loop.run(), 3);
}

} // namespace
} // namespace arv::ui
