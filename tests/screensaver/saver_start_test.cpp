// The mode from the command line's first two characters, case-sensitive, and the window a
// screen saver daemon names.
#include "screensaver/saver_start.h"

#include <gtest/gtest.h>

namespace arv::screensaver {
namespace {

TEST(SaverStartTest, FirstTwoCharactersDecide) {
    struct Case {
        std::vector<std::string> arguments;
        const char* windowVariable;
        SaverMode mode;
        std::optional<std::uint64_t> window;
    };
    const Case cases[] = {
        {{"/p", "1234"}, nullptr, SaverMode::Preview, 1234},
        {{"/p 1234"}, nullptr, SaverMode::Preview, 1234},
        {{"/P", "1234"}, nullptr, SaverMode::FullScreen, std::nullopt},
        {{"/c:5678"}, nullptr, SaverMode::Settings, std::nullopt},
        {{"/c"}, nullptr, SaverMode::Settings, std::nullopt},
        {{"/a"}, nullptr, SaverMode::Nothing, std::nullopt},
        {{"/s"}, nullptr, SaverMode::FullScreen, std::nullopt},
        {{}, nullptr, SaverMode::FullScreen, std::nullopt},
        {{"-root"}, nullptr, SaverMode::FullScreen, std::nullopt},
        {{"/S"}, nullptr, SaverMode::FullScreen, std::nullopt},
        // A screen saver daemon names its window in hexadecimal; keys end it as full screen.
        {{"-root"}, "0x400007", SaverMode::FullScreen, 0x400007},
        {{}, "4194311", SaverMode::FullScreen, 4194311},
        {{}, "not a window", SaverMode::FullScreen, std::nullopt},
        {{}, "", SaverMode::FullScreen, std::nullopt},
        {{"/p", "99"}, "0x400007", SaverMode::Preview, 99},
        {{"/c"}, "0x400007", SaverMode::Settings, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.front());
        const SaverStart start = saverStartFor(c.arguments, c.windowVariable);
        EXPECT_EQ(start.mode, c.mode);
        EXPECT_EQ(start.window, c.window);
        EXPECT_EQ(start.problem, "");
    }
}

// There is no window 0: a preview without a window number has nowhere to draw and ends.
TEST(SaverStartTest, PreviewWithoutAWindowNumberEndsAtOnce) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/p"}, {"/p", "abc"}, {"/p", "0"}, {"/p", "-5"}}) {
        const SaverStart start = saverStartFor(arguments, nullptr);
        EXPECT_EQ(start.mode, SaverMode::Nothing);
        EXPECT_NE(start.problem.find("no window to preview in"), std::string::npos);
    }
}

} // namespace
} // namespace arv::screensaver
