// What the player is told after a launch: why a program could not start, or that it ended
// with an error at once; nothing after a game that ran.
#include "frontend/launcher/launch_failure.h"

#include <gtest/gtest.h>

namespace arv::frontend {
namespace {

using std::chrono::milliseconds;

TEST(LaunchFailureTest, NamesTheProgramAndTheReason) {
    const struct {
        const char* name;
        RunResult result;
        std::optional<std::string> text;
    } cases[] = {
        {"not installed",
         {false, "not found", -1, milliseconds(0)},
         "Could not start snes9x: not found"},
        {"not executable",
         {false, "not executable", -1, milliseconds(0)},
         "Could not start snes9x: not executable"},
        {"system's reason",
         {false, "Exec format error", -1, milliseconds(0)},
         "Could not start snes9x: Exec format error"},
        {"error at once", {true, "", 3, milliseconds(40)}, "snes9x ended with an error (status 3)"},
        {"killed at once",
         {true, "", -1, milliseconds(40)},
         "snes9x ended with an error (status -1)"},
        {"error at two seconds",
         {true, "", 1, milliseconds(2000)},
         "snes9x ended with an error (status 1)"},
        {"error after a game", {true, "", 1, milliseconds(2001)}, std::nullopt},
        {"clean quick end", {true, "", 0, milliseconds(10)}, std::nullopt},
        {"ended by the player", {true, "", -1, milliseconds(40), true}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(launchFailureText("snes9x", c.result), c.text);
    }
}

} // namespace
} // namespace arv::frontend
