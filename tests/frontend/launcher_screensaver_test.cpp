// The idle countdown under the virtual clock with a stand-in screensaver program in AppDir.
#include <filesystem>

#include <gtest/gtest.h>

#include "frontend/browser/browser_input.h"
#include "frontend/launcher/screensaver_start.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/build_paths.h"

namespace arv::test {
namespace {

class ScreensaverTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        std::filesystem::copy_file(buildProgram("arv_stand_in_screensaver"), path("default.scr"));
    }

    frontend::FrontEndParts& idleAfter(double seconds) {
        frontend::FrontEndParts& frontEnd = create();
        // The browser's timers run once it is loaded; the start-up driver is not wanted here.
        frontEnd.main.load();
        frontEnd.main.Timer1().setEnabled(false);
        frontEnd.bookKeeping.idleDelay = seconds;
        frontEnd.bookKeeping.idleCountdown = seconds;
        frontEnd.main.timScr().setEnabled(true);
        return frontEnd;
    }

    // How often the screensaver has run.
    int runs() const {
        if (!exists("screensaver_runs.txt")) {
            return 0;
        }
        const std::string text = readFile("screensaver_runs.txt");
        // The file may hold only '/', 's' and newlines, and the text goes into the failure message
        // when it holds anything else.
        EXPECT_EQ(text.find_first_not_of("/s\n"), std::string::npos) << text;
        // One newline is counted per run.
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
};

// The key goes down and up at 3500 ms. At 4500 ms after the release there has been no run, and at
// 5500 ms there has been one, with the countdown back at five.
TEST_F(ScreensaverTest, StartsAfterTheDelayCountedFromTheLastKeyRelease) {
    frontend::FrontEndParts& frontEnd = idleAfter(5);
    runFor(3500);
    constexpr int kUnboundKey = 65;
    frontEnd.main.onKeyDown(kUnboundKey, 0);
    frontEnd.main.onKeyUp(kUnboundKey, 0);
    runFor(4500);
    EXPECT_EQ(runs(), 0) << "the key release started the five seconds again";
    runFor(1000);
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(frontEnd.bookKeeping.idleCountdown, 5);
    EXPECT_FALSE(frontEnd.browsing.launchBusy);
    EXPECT_TRUE(frontEnd.main.timScr().enabled());
}

TEST_F(ScreensaverTest, RateTable) {
    const struct {
        double delay;
        ui::Milliseconds after;
        int runs;
    } cases[] = {{-1, 10000, 0}, {0, 1000, 1}, {0, 3000, 3}, {-7, 2000, 2}, {5, 4999, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " for " << c.after);
        // The run count file is removed for each case, so only this case's runs are counted.
        std::filesystem::remove(path("screensaver_runs.txt"));
        idleAfter(c.delay);
        runFor(c.after);
        EXPECT_EQ(runs(), c.runs);
    }
}

TEST_F(ScreensaverTest, StartNowWorksEvenWhenTheCountdownNeverMoves) {
    frontend::FrontEndParts& frontEnd = idleAfter(-1);
    frontEnd.browserInput.startScreensaverNow();
    EXPECT_EQ(runs(), 1);
    // Starting at once leaves the countdown at -1, so the screensaver still never starts by
    // itself.
    EXPECT_EQ(frontEnd.bookKeeping.idleCountdown, -1);
    EXPECT_EQ(display.calls(), (std::vector<std::string>{"yieldScreen", "reclaimScreen"}));
}

TEST_F(ScreensaverTest, MissingScreensaverLeavesTheBrowserBlockedUntilFocus) {
    std::filesystem::remove(path("default.scr"));
    frontend::FrontEndParts& frontEnd = idleAfter(1);
    runFor(1000);
    // With default.scr gone, launchBusy stays set and the idle timer is off after the attempt.
    EXPECT_TRUE(frontEnd.browsing.launchBusy);
    EXPECT_FALSE(frontEnd.main.timScr().enabled());
}

} // namespace
} // namespace arv::test
