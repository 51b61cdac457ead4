// The front end's exit after its start-up, in-process on the headless display: the exit
// sequence is the launcher's, above the start-up's parts.
#include <string>

#include <gtest/gtest.h>

#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

using test::FrontEndTest;

// The desktop's size comes back with the colour depth and refresh rate of the settings.
TEST_F(FrontEndTest, ExitKeySavesRestoresTheDisplayAndEnds) {
    writeFile("arvello.ini", "[Arvello]\r\nBits=24\r\nRefR=60\r\n[Keys]\r\nuiExit=81\r\n");
    FrontEndParts& frontEnd = start();
    runFor(100);
    frontEnd.bookKeeping.savedRow = 7;
    desktop.keyDown(27, 0);
    EXPECT_FALSE(loop.quitting());
    desktop.keyDown(81, 0);

    EXPECT_TRUE(loop.quitting());
    const auto& calls = display.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "changeMode 1024 768 24 60");
    EXPECT_EQ(calls.back(), "showTaskbar");
    EXPECT_NE(readFile("arvello.ini").find("tempLi=7\r\n"), std::string::npos);
}

} // namespace
} // namespace arv::frontend
