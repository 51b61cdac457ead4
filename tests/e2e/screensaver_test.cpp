// The real screensaver `default`: on the demo AppDir headless under a script, its settings
// dialog typed into, its refusals, and under the X display drawing in a window it is given and
// started by the front end after the idle delay.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/demo_fixture.h"
#include "tests/e2e/x_screen.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

using namespace std::chrono_literals;

// Polls `condition` every 50 ms for at most `limit`; whether it came true.
bool near(double a, double b) {
    // True when the two values differ by less than 1 either way, so a dumped position may be off
    // by one unit after rounding.
    return a - b < 1 && b - a < 1;
}

// Red high and the other two channels low, so the solid red test picture still passes if its drawn
// pixels drift a little from pure red.
bool nearlyRed(const Rgb& colour) {
    return colour.red > 200 && colour.green < 56 && colour.blue < 56;
}

// Only the default `Rgb` counts as black here; any other colour means something was drawn.
bool black(const Rgb& colour) {
    return colour == Rgb{};
}

// The demo's screensaver runs with /s: the first dump comes 2000 ms in, while it shows. The second
// dump is scripted after a key, so its file must never appear if the key ended the program.
TEST_F(DemoTest, ScreensaverShowsADemoPictureFittedOnBlackAndAKeyEndsIt) {
    const ProgramResult result =
        runProgram(path("default.scr"),
                   "wait 2000\ndump " + path("shown.json") +
                       "\nkey down 32\nkey up 32\nwait 100\ndump " + path("after.json") + "\n",
                   Backend::Headless, {"/s"});
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json dump = readDump("shown.json");
    const Json& saver = form(dump, "Saver");
    EXPECT_TRUE(saver["shown"].flag);
    EXPECT_EQ(saver["backColour"].number(), 0);
    const Json& picture = control(saver, "PreviewI");
    EXPECT_TRUE(picture["visible"].flag);
    // The shown picture's path starts with the demo root, so it is one of the demo's own pictures.
    EXPECT_EQ(picture["picture"].text.rfind(root(), 0), 0u) << picture["picture"].text;
    const double width = saver["width"].number();
    const double height = saver["height"].number();
    const double left = picture["left"].number();
    const double top = picture["top"].number();
    // Centred means equal margins on both sides: twice the left edge plus the picture's width
    // gives the form's width, within 1 unit.
    EXPECT_TRUE(near(2 * left + picture["width"].number(), width)) << "centred across";
    EXPECT_TRUE(near(2 * top + picture["height"].number(), height)) << "centred down";
    // Fitted keeps the picture's shape, so only one side needs to reach the screen's edge; either
    // one passing is enough.
    EXPECT_TRUE(near(picture["width"].number(), width) || near(picture["height"].number(), height))
        << "fills the screen as far as it can";
    EXPECT_EQ(dump["state"]["mode"].text, "fullscreen");
    EXPECT_TRUE(dump["state"]["screensaverRunning"].flag);
    EXPECT_FALSE(dump["state"]["pictures"].items.empty());
    EXPECT_FALSE(exists("after.json")) << "the key ended the screensaver";
}

class ScreensaverTest : public ProgramTest {};

TEST_F(ScreensaverTest, SettingsDialogSavesWhatIsTyped) {
    // The settings file holds the path on its first line and the transition speed on its second,
    // each ending in CRLF.
    writeFile("arvss.ini", "old\r\n200\r\n");
    // Three key-8 presses clear the three characters of "old" before the path is typed. Key 9
    // moves the focus to the speed box, as the typed dump's `focused` flag checks. Three more
    // key-8 presses clear "200" before 2500 is typed. Key 13 then saves, and no later dump is
    // written.
    const std::string script = "dump " + path("open.json") +
                               "\n"
                               "key down 8\nkey down 8\nkey down 8\n"
                               "type /games/Arvello\n"
                               "key down 9\n"
                               "key down 8\nkey down 8\nkey down 8\n"
                               "type 2500\n"
                               "dump " +
                               path("typed.json") + "\nkey down 13\nwait 100\ndump " +
                               path("after.json") + "\n";
    // /c with a number after the colon opens the settings dialog; the number itself is not
    // checked.
    const ProgramResult result =
        runProgram(programPath("default"), script, Backend::Headless, {"/c:5678"});
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json open = readDump("open.json");
    const Json& dialog = form(open, "Settings");
    EXPECT_TRUE(dialog["shown"].flag);
    EXPECT_EQ(control(dialog, "txtPath")["text"].text, "old");
    EXPECT_TRUE(control(dialog, "txtPath")["focused"].flag);
    EXPECT_EQ(control(dialog, "lblPath")["text"].text,
              "Path to Arvello.ini  Leave Blank for current Dir");
    EXPECT_EQ(control(dialog, "lblRotSpeed")["text"].text, "Transition Speed in Milliseconds");
    EXPECT_EQ(control(dialog, "cmdOk")["text"].text, "&Ok");
    const Json typed = readDump("typed.json");
    const Json& speed = control(form(typed, "Settings"), "txtRotSpeed");
    EXPECT_EQ(speed["text"].text, "2500");
    // The caret stands after the four typed characters of "2500".
    EXPECT_EQ(speed["caret"].number(), 4);
    EXPECT_TRUE(speed["focused"].flag);
    // The saved file keeps the layout it was read in: the path line, then the speed line, both
    // ending in CRLF.
    EXPECT_EQ(readFile("arvss.ini"), "/games/Arvello\r\n2500\r\n");
    EXPECT_FALSE(exists("after.json"));
}

TEST_F(ScreensaverTest, CommandLinesThatEndAtOnce) {
    struct Case {
        std::vector<std::string> arguments;
        int exitStatus;
        const char* said;
    };
    // An empty `said` always matches, because find("") returns 0, so the /a case checks only its
    // status. /s fails here because the test folder has no arvss.ini.
    const Case cases[] = {
        {{"/a"}, 0, ""},
        {{"/p"}, 1, "no window to preview in"},
        {{"/s"}, 1, "Arvss.ini Not found, please reinstall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        const ProgramResult result =
            runProgram(programPath("default"), "wait 1000\ndump " + path("d.json") + "\n",
                       Backend::Headless, c.arguments);
        EXPECT_EQ(result.exitStatus, c.exitStatus) << result.output;
        EXPECT_NE(result.output.find(c.said), std::string::npos) << result.output;
        // The missing dump shows that each command line ended the program within the first 1000 ms
        // of its script.
        EXPECT_FALSE(exists("d.json"));
    }
}

// A window of the test's own stands in for a screensaver dialog's preview box or for the
// window a screen saver daemon hands its hacks.
class ScreensaverWindowTest : public ProgramTest {
protected:
    // Skips when there is no X display. Otherwise it writes an arvss.ini with an empty path line
    // and speed 200, and a dirs.ini naming art as the artwork folder. It then makes a 64 by 48 red
    // picture in art/snap and a 320 by 240 window of the test's own.
    void SetUp() override {
        ProgramTest::SetUp();
        if (!displayAvailable() || !(screen = XScreen::open())) {
            GTEST_SKIP() << "needs the X display with XTest";
        }
        writeFile("arvss.ini", "\r\n200\r\n");
        writeFile("dirs.ini", "[Dirs]\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n");
        makeFolder("art/snap");
        ASSERT_TRUE(makeSolidPicture(path("art/snap/red.png"), "red", 64, 48));
        window = screen->createWindow(kWidth, kHeight);
        // A bound on the whole test, which waits on the screen several times.
        setTimeLimit(30s);
    }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 240;
    std::unique_ptr<XScreen> screen;
    unsigned long window = 0;
};

TEST_F(ScreensaverWindowTest, PreviewDrawsInTheWindowAndAClickEndsIt) {
    // Before the program starts, the window's middle is white, so a red pixel there later can only
    // come from the program drawing.
    EXPECT_EQ(screen->pixelOf(window, kWidth / 2, kHeight / 2), (Rgb{255, 255, 255}));
    bool drawn = false;
    // The program gets the test window's id after /p. The callback polls the screen while
    // `running` reports whether the program is still alive.
    const ProgramResult result =
        runAlongside(programPath("default"), {"/p", std::to_string(window)}, std::nullopt,
                     [&](const std::function<bool()>& running) {
                         drawn = within(10s, [&] {
                             return nearlyRed(screen->pixelOf(window, kWidth / 2, kHeight / 2));
                         });
                         // The click lands in the window's middle, which lies at the screen's
                         // kWidth/2, kHeight/2 only if the window sits at the screen's top left.
                         screen->clickAt(kWidth / 2, kHeight / 2);
                         within(10s, [&] { return !running(); });
                     });
    EXPECT_TRUE(drawn) << "the red picture fills the window";
    EXPECT_EQ(result.exitStatus, 0) << result.output;
}

// The dialog that showed the preview closes, and its window with it: the preview is over.
TEST_F(ScreensaverWindowTest, PreviewWhoseWindowGoesAwayEndsQuietly) {
    bool drawn = false;
    bool ended = false;
    const ProgramResult result =
        runAlongside(programPath("default"), {"/p", std::to_string(window)}, std::nullopt,
                     [&](const std::function<bool()>& running) {
                         drawn = within(10s, [&] {
                             return nearlyRed(screen->pixelOf(window, kWidth / 2, kHeight / 2));
                         });
                         // Destroying the window under the running preview must end it: `ended`
                         // records that it stopped within 10 s, and the output must stay empty.
                         screen->destroyWindow(window);
                         ended = within(10s, [&] { return !running(); });
                     });
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(ended);
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

// Xlib would end the program on the first request about a window that is not there; the
// program says so and ends instead.
TEST_F(ScreensaverWindowTest, PreviewInAWindowThatIsNotThereEnds) {
    // No window has this id, so the program must say so and end with status 1. The callback does
    // nothing.
    const ProgramResult result = runAlongside(programPath("default"), {"/p", "4194303"},
                                              std::nullopt, [](const std::function<bool()>&) {});
    EXPECT_EQ(result.exitStatus, 1) << result.output;
    EXPECT_NE(result.output.find("no window 4194303 to draw in"), std::string::npos)
        << result.output;
}

TEST_F(ScreensaverWindowTest, AsAScreenSaverHackItDrawsInTheNamedWindowAndAKeyEndsIt) {
    // The window id goes into the environment as hex with a 0x prefix. With -root, the program is
    // expected to draw in that window.
    std::ostringstream hex;
    hex << "0x" << std::hex << window;
    ::setenv("XSCREENSAVER_WINDOW", hex.str().c_str(), 1);
    bool drawn = false;
    const ProgramResult result = runAlongside(
        programPath("default"), {"-root"}, std::nullopt, [&](const std::function<bool()>& running) {
            drawn = within(
                10s, [&] { return nearlyRed(screen->pixelOf(window, kWidth / 2, kHeight / 2)); });
            // The pointer is moved into the window before the key is pressed.
            screen->pointAt(kWidth / 2, kHeight / 2);
            screen->pressSpace();
            within(10s, [&] { return !running(); });
        });
    ::unsetenv("XSCREENSAVER_WINDOW");
    EXPECT_TRUE(drawn) << "the red picture fills the window";
    EXPECT_EQ(result.exitStatus, 0) << result.output;
}

// The front end's script waits while the screensaver runs, so the test looks at the screen and
// presses the key from outside. The idle countdown starts when the demo's two-second intro ends.
TEST_F(DemoTest, FrontEndStartsTheScreensaverAfterTheIdleDelayAndComesBackWithItsMusic) {
    // The front end itself runs here, so the test needs the real X display as well as the demo
    // folder.
    std::unique_ptr<XScreen> screen;
    if (!displayAvailable() || !(screen = XScreen::open())) {
        GTEST_SKIP() << "needs the X display with XTest";
    }
    // The demo's arvello.ini must hold the rate exactly as written. It is lowered from 60 to 2 so
    // that the screensaver starts soon after the intro.
    std::string settings = readFile("arvello.ini");
    const std::string rate = "ScreenSaverRate=60";
    ASSERT_NE(settings.find(rate), std::string::npos);
    settings.replace(settings.find(rate), rate.size(), "ScreenSaverRate=2");
    writeFile("arvello.ini", settings);
    bool saverShown = false;
    Rgb grabbed;
    // The front end's script dumps after 4500 ms of its own waiting. Because the script pauses
    // while the screensaver runs, that dump shows the state after the key has ended it.
    const ProgramResult result =
        runAlongside(path("Arvello"), {}, "wait 4500\ndump " + path("after.json") + "\n",
                     [&](const std::function<bool()>& running) {
                         // The screensaver counts as started once a viewable window named after
                         // the program `default` appears.
                         saverShown =
                             within(30s, [&] { return screen->viewableWindowNamed("default"); });
                         const int x = screen->width() / 2;
                         const int y = screen->height() / 2;
                         // The middle pixel is polled until it is not black, and the last value
                         // read stays in `grabbed` for the check below.
                         within(10s, [&] { return !black(grabbed = screen->pixelOf(0, x, y)); });
                         screen->pointAt(x, y);
                         screen->pressSpace();
                         within(30s, [&] { return !running(); });
                     });
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    EXPECT_TRUE(saverShown) << "the screensaver's window came up";
    EXPECT_FALSE(black(grabbed)) << "a demo picture in the middle of the screen";
    const Json dump = readDump("after.json");
    const Json& main = form(dump, "Main");
    EXPECT_TRUE(main["shown"].flag);
    EXPECT_TRUE(main["active"].flag);
    EXPECT_FALSE(dump["state"]["launchBusy"].flag);
    // The countdown is back at 2, the same value as the lowered ScreenSaverRate.
    EXPECT_EQ(dump["state"]["idleCountdown"].number(), 2);
    const Json& music = dump["state"]["players"]["mpBg"];
    // The background player is in state 2, the state the release test also checks as "playing",
    // with a file loaded.
    EXPECT_EQ(music["playState"].number(), 2);
    EXPECT_NE(music["fileName"].text, "");
}

} // namespace
} // namespace arv::test
