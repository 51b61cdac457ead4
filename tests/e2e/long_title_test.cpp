// A title of a million characters on the first page of the real front end: the screen cannot
// show it, and it must not keep the front end from answering its keys.
#include <chrono>
#include <string>
#include <thread>

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/e2e/x_screen.h"

namespace arv::test {

namespace {

constexpr std::size_t kTitleLength = 1000000;

// Far longer than drawing a few frames of the page takes, far shorter than a frame that
// shapes the whole title.
constexpr std::chrono::seconds kAnswerTime{20};

class LongTitleTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (!displayAvailable()) {
            GTEST_SKIP() << "needs an X display";
        }
        writeAppDir({.skin = kScreenshotAndListSkin,
                     .settings = "[Arvello]\r\nxres=1024\r\nyres=768\r\n",
                     .roms = path("roms"),
                     .directories = {kAllGames},
                     .lists = {listRow("dkongjr", longTitle()) + listRow("dkong", "Donkey Kong") +
                               listRow("galaga", "Galaga")}});
    }

    static std::string longTitle() {
        std::string title;
        while (title.size() < kTitleLength) {
            title += "Junior climbs the vines ";
        }
        title.resize(kTitleLength);
        return title;
    }
};

// The script's steps wait for frames of the page; a frame that shapes the whole title again
// holds every step up.
TEST_F(LongTitleTest, ScriptStepsAndDumpGoOnOnTheScreen) {
    setTimeLimit(kAnswerTime);
    // A 100 ms press moves two rows.
    const std::string script =
        "wait 300\nkey down 40\nwait 100\nkey up 40\nwait 300\ndump " + path("dump.json") + "\n";
    const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output.substr(0, 2000);
    const Json dump = readDump("dump.json");
    EXPECT_EQ(dump["state"]["currentRow"].number(), 2);
    bool wholeTitleKept = false;
    for (const Json& label : form(dump, "Main")["controls"].items) {
        wholeTitleKept |= label["name"].text == "ll" && label["text"].text == longTitle();
    }
    EXPECT_TRUE(wholeTitleKept) << "only the drawing is cut, not the title";
}

TEST_F(LongTitleTest, EscEndsTheFrontEndOnTheScreen) {
    const std::unique_ptr<XScreen> screen = XScreen::open();
    ASSERT_NE(screen, nullptr) << "cannot open the X display with XTest";
    setTimeLimit(std::chrono::seconds(40));
    const ProgramResult result =
        runInPerson(programPath("Arvello"), [&](const std::function<bool()>& running) {
            ASSERT_TRUE(
                within(std::chrono::seconds(20), [&] { return screen->viewableWindows() > 0; }));
            // The browser takes the keys once the start-up screen hands over.
            std::this_thread::sleep_for(std::chrono::seconds(4));
            screen->pressKey(XK_Escape);
            EXPECT_TRUE(within(std::chrono::seconds(10), [&] { return !running(); }))
                << "Esc went unanswered";
        });
    EXPECT_EQ(result.exitStatus, 0) << result.output.substr(0, 2000);
}

} // namespace
} // namespace arv::test
