// The real front end driven by keys: held Down and Right, the directory key, the search
// overlay and the volume, read back from scene dumps under both backends, and a key held on
// the real screen, repeated by the X server.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "tests/e2e/program_test.h"
#include "tests/e2e/x_screen.h"

namespace arv::test {
namespace {

// A tall text list on the left, so a page holds more rows than a directory has.
constexpr const char* kInputSkin =
    "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
    "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
    "4800,4800,2880,384\r\n-1\r\n5376,4800\r\n-1\r\n0\r\n0,0\r\n";

// The text of the middle label, where the highlighted game is.
std::string highlightedTitle(const Json& main) {
    int slots = 0;
    for (const Json& entry : main["controls"].items) {
        slots += entry["name"].text == "ll" ? 1 : 0;
    }
    for (const Json& entry : main["controls"].items) {
        if (entry["name"].text == "ll" && entry["index"].number() == slots / 2) {
            return entry["text"].text;
        }
    }
    return "";
}

class BrowserInputTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.skin = kInputSkin,
                     .settings = "[BookKeeping]\r\nVolRate=-1000\r\n",
                     .directories = {kAllGames, kMazeGames},
                     .lists = {listRow("dkong", "Donkey Kong") + listRow("galaxian", "Galaxian") +
                                   listRow("pacman", "Pac-Man") + listRow("qix", "Qix"),
                               listRow("mappy", "Mappy") + listRow("pacman", "Pac-Man") +
                                   listRow("ladybug", "Lady Bug")}});
    }

    std::string dump(const char* name) const { return "dump " + path(name) + "\n"; }

    // Down held 100 ms, Right 20 ms, X 80 ms, the search key, select and exit on the
    // overlay, then the volume with the shift key held.
    std::string script() const {
        return "wait 200\nkey down 40\nwait 100\nkey up 40\n" + dump("rows.json") +
               "key down 39\nwait 20\nkey up 39\n" + dump("page.json") +
               "key down 88\nwait 80\nkey up 88\n" + dump("directory.json") +
               "key down 18\nkey up 18\nwait 10\nkey down 17\nkey up 17\nwait 10\n" +
               dump("search.json") + "key down 27\nkey up 27\nwait 10\n" + dump("closed.json") +
               "key down 67\nkey down 40\nwait 10\n" + dump("volume.json") +
               "key up 40\nkey up 67\nwait 10\n" + dump("released.json");
    }

    void expectDumps() {
        const Json rows = readDump("rows.json");
        EXPECT_EQ(rows["state"]["currentRow"].number(), 2) << "a 100 ms press moves two rows";
        const Json page = readDump("page.json");
        EXPECT_EQ(page["state"]["currentRow"].number(), 3);
        EXPECT_EQ(highlightedTitle(form(page, "Main")), "Qix");

        const Json directory = readDump("directory.json");
        const Json& main = form(directory, "Main");
        EXPECT_EQ(directory["state"]["currentDirectory"].number(), 1);
        EXPECT_EQ(directory["state"]["currentRow"].number(), 0);
        EXPECT_EQ(control(main, "lblPath")["text"].text, "Maze Games");
        const Json& rowsList = control(main, "List1");
        EXPECT_EQ(rowsList["items"].items.at(0).text, "Mappy");

        const Json search = readDump("search.json");
        EXPECT_TRUE(form(search, "frmSearch")["shown"].flag);
        EXPECT_EQ(control(form(search, "frmSearch"), "searchChar")["text"].text, "_");
        EXPECT_EQ(search["state"]["currentRow"].number(), 1) << "an empty search moves one row";
        EXPECT_TRUE(search["state"]["launchBusy"].flag);

        const Json closed = readDump("closed.json");
        EXPECT_TRUE(form(closed, "frmSearch").isNull());
        EXPECT_TRUE(form(closed, "Main")["active"].flag);

        const Json volume = readDump("volume.json");
        EXPECT_EQ(control(form(volume, "Main"), "lblStatus")["text"].text, "-1100");
        EXPECT_EQ(volume["state"]["players"]["mpFX"]["volume"].number(), -1100);
        EXPECT_EQ(volume["state"]["currentRow"].number(), 1);
        EXPECT_TRUE(volume["state"]["shiftHeld"].flag);
        const Json released = readDump("released.json");
        EXPECT_FALSE(control(form(released, "Main"), "lblStatus")["visible"].flag);
        EXPECT_EQ(highlightedTitle(form(released, "Main")), "Pac-Man");
    }
};

TEST_F(BrowserInputTest, KeysMoveSearchAndChangeTheVolumeHeadless) {
    const ProgramResult result = runProgram(programPath("Arvello"), script(), Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    expectDumps();
}

TEST_F(BrowserInputTest, KeysMoveSearchAndChangeTheVolumeOnTheScreen) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    const ProgramResult result = runProgram(programPath("Arvello"), script(), Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    expectDumps();
}

// The volume has no timer of its own: only the keyboard's repeats step it on while held.
TEST_F(BrowserInputTest, HeldShiftAndUpKeepRaisingTheVolumeOnTheScreen) {
    if (!displayAvailable()) {
        GTEST_SKIP() << "needs an X display";
    }
    const std::unique_ptr<XScreen> screen = XScreen::open();
    ASSERT_NE(screen, nullptr) << "cannot open the X display with XTest";
    const ProgramResult result =
        runInPerson(programPath("Arvello"), [&](const std::function<bool()>& running) {
            ASSERT_TRUE(
                within(std::chrono::seconds(20), [&] { return screen->viewableWindows() > 0; }));
            // The browser takes the keys once the start-up screen hands over.
            std::this_thread::sleep_for(std::chrono::seconds(4));
            screen->holdKey(XK_c);
            screen->holdKey(XK_Up);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            screen->releaseKey(XK_Up);
            screen->releaseKey(XK_c);
            screen->pressKey(XK_Escape);
            EXPECT_TRUE(within(std::chrono::seconds(15), [&] { return !running(); }));
        });
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    const std::string settings = readFile("arvello.ini");
    const std::size_t volume = settings.find("VolRate=");
    ASSERT_NE(volume, std::string::npos) << settings;
    EXPECT_GT(std::stoi(settings.substr(volume + 8)), -700)
        << "more than three steps from -1000: " << settings;
}

} // namespace
} // namespace arv::test
