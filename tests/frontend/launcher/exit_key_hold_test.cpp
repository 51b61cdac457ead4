// The exit key ends a game only once it has stayed down, without a break, for three seconds.
#include "frontend/launcher/exit_key_hold.h"

#include <gtest/gtest.h>

namespace arv::frontend {
namespace {

using namespace std::chrono_literals;

class OneKey final : public HeldKeys {
public:
    // Only key code 27 ever reads as held, and only while down is set.
    bool isHeld(int keyCode) override { return down && keyCode == 27; }
    bool down = false;
};

TEST(ExitKeyHoldTest, EndsTheGameAfterThreeSecondsHeldWithoutABreak) {
    const struct {
        std::chrono::milliseconds at;
        bool down;
        bool ends;
    } looks[] = {
        {0ms, false, false},   {100ms, true, false},  {3000ms, true, false}, {3050ms, false, false},
        {3100ms, true, false}, {6099ms, true, false}, {6100ms, true, true},  {6200ms, true, true},
    };
    OneKey keys;
    std::chrono::steady_clock::time_point now;
    // The clock is a lambda that reads now, so the test sets the time for each look.
    ExitKeyHold hold(keys, 27, [&] { return now; });
    for (const auto& look : looks) {
        SCOPED_TRACE(look.at.count());
        now = std::chrono::steady_clock::time_point(look.at);
        keys.down = look.down;
        EXPECT_EQ(hold.heldLongEnough(), look.ends);
    }
}

TEST(ExitKeyHoldTest, AnotherKeyHeldDoesNotCount) {
    OneKey keys;
    keys.down = true;
    std::chrono::steady_clock::time_point now;
    // The hold watches code 13 while only 27 is down, so ten seconds of holding never count.
    ExitKeyHold hold(keys, 13, [&] { return now; });
    hold.heldLongEnough();
    now += 10s;
    EXPECT_FALSE(hold.heldLongEnough());
}

} // namespace
} // namespace arv::frontend
