// The event loop on a virtual clock: timers, alarms, posted work and re-entrant doEvents();
// work finished on other threads, handed over on the loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "tests/support/fake_desktop.h"

namespace arv::ui {
namespace {

// The fixture takes desktop, loop and clock from FakeDesktop; main is loaded in SetUp because an
// unloaded form's timers do not fire.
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
    // Over 100 ms: every 5 ms gives 20 ticks, 30 ms gives 30, 60 and 90, 150 ms is never due, and
    // a disabled timer stays silent.
    const Case cases[] = {{5, true, 20}, {150, true, 0}, {30, true, 3}, {5, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Timer& timer = main.addTimer("t" + std::to_string(c.interval), c.interval, c.enabled);
        int ticks = 0;
        timer.onTick = [&] { ++ticks; };
        // Each case runs 100 ms on from where the last stopped; its timer is then disabled so it
        // cannot tick in later cases.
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
        // Each timer turns itself off on its first tick, so fast does not come again at 40.
        slow.setEnabled(false);
    };
    fast.onTick = [&] {
        order.push_back("fast@" + std::to_string(clock.now()));
        fast.setEnabled(false);
    };
    loop.scheduleAt(25, [&] { order.push_back("alarm@25"); });
    // Posted after the alarm was scheduled, yet expected first: it runs at time 0, before anything
    // with a due time.
    loop.post([&] { order.push_back("posted@0"); });
    loop.runUntil(50);

    const std::vector<std::string> expected = {"posted@0", "fast@20", "alarm@25", "slow@30"};
    EXPECT_EQ(order, expected);
}

TEST_F(EventLoopTest, CancelledAlarmNeverRuns) {
    bool ran = false;
    const auto id = loop.scheduleAt(10, [&] { ran = true; });
    // Cancelled by the id scheduleAt returned, before its time comes.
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
        // The nested loop advances one millisecond at a time until the alarm at 100 ms; meanwhile
        // other ticks at 15, 30 ... 90, six times, while waiting, due every 10 ms, is not entered
        // again.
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
    // The alarm at 0 quits with status 3, which run() must return; the source keeps waiting 10 ms
    // and reporting true, so nothing else ends the run.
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

// Work another thread finishes when the loop waits for it; logs each step.
class FakeBackgroundWork final : public BackgroundWork {
public:
    explicit FakeBackgroundWork(std::vector<std::string>& log) : m_log(log) {}
    void start() { m_started = true; }
    bool deliverFinished() override {
        if (!m_finished) {
            return false;
        }
        m_finished = m_started = false;
        m_log.push_back("handed over");
        return true;
    }
    bool busy() const override { return m_started; }
    void waitForFinished() const override { m_finished = m_started; }

private:
    std::vector<std::string>& m_log;
    bool m_started = false;
    mutable bool m_finished = false;
};

// Input steps, as a script gives them; records how long the loop let each wait.
class LoggedSteps final : public EventSource {
public:
    LoggedSteps(std::vector<std::string>& log, std::vector<std::function<void()>> steps)
        : m_log(log), m_steps(std::move(steps)) {}
    bool pump(EventLoop&, Milliseconds maxWait) override {
        waits.push_back(maxWait);
        if (m_next == m_steps.size()) {
            return false;
        }
        m_log.push_back("input " + std::to_string(m_next));
        m_steps[m_next++]();
        return true;
    }
    std::vector<Milliseconds> waits;

private:
    std::vector<std::string>& m_log;
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

TEST_F(EventLoopTest, UnderAVirtualClockBackgroundWorkIsHandedOverBeforeTheNextInput) {
    std::vector<std::string> log;
    FakeBackgroundWork work(log);
    // Step 0 starts the work; the loop must wait for it and hand it over before it pumps step 1.
    LoggedSteps steps(log, {[&] { work.start(); }, [] {}});
    loop.setBackgroundWork(&work);
    loop.setEventSource(&steps);
    loop.run();
    EXPECT_EQ(log, (std::vector<std::string>{"input 0", "handed over", "input 1"}));
}

// On a real clock the loop sleeps in its input source, at most until background work may have
// finished or a frame held back by the frame rate is due. The clock stands still here.
TEST(EventLoopRealClockTest, SleepsNoLongerThanBackgroundWorkOrAHeldBackFrameAllow) {
    class StoppedClock final : public Clock {
    public:
        Milliseconds now() const override { return 100; }
        bool isVirtual() const override { return false; }
        void advanceTo(Milliseconds) override {}
    };
    class CountingRenderer final : public Renderer {
    public:
        void present(const Desktop&) override { ++frames; }
        int frames = 0;
    };
    struct Case {
        bool busy;
        bool changedAfterAFrame;
        Milliseconds wait;
    };
    // The third wait is the last pump's, after step 1: idle, the loop allows 50 ms; with busy
    // background work, 4 ms; with the desktop changed after its one frame, 16 ms.
    for (const Case& c : {Case{false, false, 50}, Case{true, false, 4}, Case{false, true, 16}}) {
        SCOPED_TRACE(testing::Message() << c.busy << c.changedAfterAFrame);
        StoppedClock clock;
        test::FakeTextMeasurer measurer;
        test::FakePictureDecoder decoder;
        Desktop desktop(clock, measurer, decoder);
        EventLoop loop(desktop, clock);
        CountingRenderer renderer;
        loop.setRenderer(&renderer);
        std::vector<std::string> log;
        FakeBackgroundWork work(log);
        loop.setBackgroundWork(&work);
        LoggedSteps steps(log, {[] {},
                                [&] {
                                    if (c.busy) {
                                        work.start();
                                    }
                                    if (c.changedAfterAFrame) {
                                        desktop.invalidate();
                                    }
                                }});
        loop.setEventSource(&steps);
        loop.run();
        ASSERT_EQ(steps.waits.size(), 3u);
        EXPECT_EQ(steps.waits[2], c.wait);
        // One frame in every case: with the clock standing still, the frame changed after it stays
        // held back.
        EXPECT_EQ(renderer.frames, 1);
    }
}

} // namespace
} // namespace arv::ui
