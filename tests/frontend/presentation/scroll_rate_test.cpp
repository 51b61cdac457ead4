// The repeat timers' intervals follow listScrollRate.
#include <gtest/gtest.h>

#include "frontend/presentation/main_form.h"
#include "frontend/presentation/scroll_rate.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "tests/support/fake_graphics.h"

namespace arv::frontend {
namespace {

TEST(ScrollRateTest, IntervalsFollowTheRateFromSixteenUp) {
    struct Case {
        long long rate;
        ui::Milliseconds row, page, directory, joystick;
    };
    const Case cases[] = {
        {45, 45, 14, 68, 135},
        {15, 5, 5, 5, 75},
        {16, 16, 5, 24, 48},
        {100, 100, 30, 150, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        ui::VirtualClock clock;
        test::FakeTextMeasurer measurer;
        test::FakePictureDecoder decoder;
        ui::Desktop desktop(clock, measurer, decoder);
        MainForm main(desktop);
        // Every repeat timer starts at 5 ms and enabled, so a value that survives setSRate shows
        // which ones it left alone.
        for (const char* name : {"timUp", "timdown", "timleft", "timright", "timPp", "timNp"}) {
            main.timer(name).setInterval(5);
            main.timer(name).setEnabled(true);
        }

        setSRate(main, c.rate);

        EXPECT_EQ(main.timUp().interval(), c.row);
        EXPECT_EQ(main.timdown().interval(), c.row);
        EXPECT_EQ(main.timleft().interval(), c.page);
        EXPECT_EQ(main.timright().interval(), c.page);
        EXPECT_EQ(main.timPp().interval(), c.directory);
        EXPECT_EQ(main.timNp().interval(), c.directory);
        EXPECT_EQ(main.timjoy().interval(), c.joystick);
        EXPECT_EQ(main.timdown().enabled(), c.rate < 16);
    }
}

} // namespace
} // namespace arv::frontend
