// The screensaver's picture window and settings dialog on a virtual clock without a display:
// the rotation and its interval, the random choice, what ends each mode, the missing settings
// file and the dialog's saving.
#include "screensaver/screensaver.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "platform/posix/posix_file_system.h"
#include "platform/ui/keys.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_folder.h"

namespace arv::screensaver {
namespace {

// Each call to the system service is recorded as a word in call order, so tests can check that
// full screen switches the screensaver flag and the pointer on and back off, and that preview,
// settings and a failed start make no calls at all.
class FakeScreenSaverService final : public ScreenSaverService {
public:
    void setScreensaverRunning(bool running) override {
        calls.push_back(running ? "running" : "stopped");
    }
    void setPointerHidden(bool hidden) override {
        calls.push_back(hidden ? "pointer hidden" : "pointer shown");
    }
    std::vector<std::string> calls;
};

// Going by the cases, the index is random × (count − 1) rounded to the nearest integer, with
// halves going to even. 0.25 × 2 = 0.5 gives 0, 0.75 × 2 = 1.5 gives 2, and 0.26 × 2 = 0.52 gives
// 1. A count of 1 always gives 0, and a count of 0 gives −1. The middle of three pictures is
// therefore picked for random values between 0.25 and 0.75.
TEST(PictureIndexTest, RoundsToTheNearestHalvesToEven) {
    struct Case {
        double random;
        int count;
        int index;
    };
    const Case cases[] = {
        {0.0, 3, 0},  {0.24, 3, 0}, {0.25, 3, 0}, {0.26, 3, 1}, {0.5, 3, 1},
        {0.75, 3, 2}, {0.74, 3, 1}, {0.99, 3, 2}, {0.7, 1, 0},  {0.5, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.random) + " of " + std::to_string(c.count));
        EXPECT_EQ(pictureIndex(c.random, c.count), c.index);
    }
}

// The fixture adds a temporary folder to the fake desktop, loop and clock. dirs.ini names art as
// the only artwork folder, and the three pictures lie in snap and flyers, which are searched in
// that order, so the list runs a, b, c.
class ScreensaverTest : public test::TempFolderTest, protected test::FakeDesktop {
protected:
    void SetUp() override {
        // The overriding SetUp has to call the base SetUp itself before writing any files into the
        // temporary folder.
        test::TempFolderTest::SetUp();
        writeFile("dirs.ini",
                  "[Dirs]\r\nPrimary Artwork Dir=" + path("art") + "\r\nAdditional AW Dirs=\r\n");
        for (const char* picture : {"art/snap/a.png", "art/snap/b.png", "art/flyers/c.png"}) {
            writeFile(picture, "");
        }
    }

    // A new Screensaver replaces, and so destroys, any earlier one held in m_saver, which lets a
    // test start several in turn. Its random source draws from the seeded engine below, so the
    // picture sequence is the same on every run. start() is called only after construction.
    Screensaver& startSaver(SaverMode mode) {
        m_saver = std::make_unique<Screensaver>(
            ScreensaverServices{.fs = fs,
                                .loop = loop,
                                .system = system,
                                .appDir = root(),
                                .random = [this] { return m_uniform(m_engine); }},
            mode);
        m_saver->start();
        return *m_saver;
    }

    // The result is dereferenced without a check, so this may only be used when the "Saver" form
    // exists.
    ui::Form& saverForm() { return *desktop.findForm("Saver"); }
    ui::Control& previewI() { return saverForm().control("PreviewI"); }

    PosixFileSystem fs;
    FakeScreenSaverService system;

private:
    // The fixed seed makes the 4000 draws of the half-time test repeatable, so its tolerance holds
    // on every run.
    std::mt19937 m_engine{20};
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
    std::unique_ptr<Screensaver> m_saver;
};

TEST_F(ScreensaverTest, APictureEveryIntervalFittedAndCentredOnBlack) {
    writeFile("arvss.ini", "\r\n500\r\n");
    startSaver(SaverMode::FullScreen);
    ui::Form& saver = saverForm();
    EXPECT_TRUE(saver.shown());
    EXPECT_EQ(saver.backColour(), 0);
    // The 500 read from arvss.ini becomes the timer interval, so nothing is shown until the first
    // tick at 500: at 499 the picture is still hidden.
    EXPECT_EQ(saver.timer("timRotate").interval(), 500);
    loop.runUntil(499);
    EXPECT_FALSE(previewI().visible());
    loop.runUntil(500);
    EXPECT_TRUE(previewI().visible());
    // rfind with start position 0 can only match at the front, so this checks that the source
    // begins with the art folder.
    EXPECT_EQ(previewI().pictureSource().rfind(path("art"), 0), 0u);
    // A square picture on the 1024 × 768 screen: full height, centred across.
    EXPECT_EQ(previewI().height(), 768 * 15);
    // Positions are 15 units to the pixel: 768 × 15 = 11520 both high and wide, and the left edge
    // is (1024 − 768) / 2 = 128 pixels.
    EXPECT_EQ(previewI().width(), 768 * 15);
    EXPECT_EQ(previewI().left(), 128 * 15);
    EXPECT_EQ(previewI().top(), 0);
    EXPECT_EQ(saver.control("xPreviewI").width(), 1024 * 15);
    std::set<std::string> shown;
    for (ui::Milliseconds at = 1000; at <= 10000; at += 500) {
        loop.runUntil(at);
        shown.insert(previewI().pictureSource());
    }
    // The 19 ticks from 1000 to 10000, with this seed, show each of the three pictures at least
    // once.
    EXPECT_EQ(shown.size(), 3u);
}

// "0" and a line with no number both give an interval of 0, so there is no rotation for a whole
// minute, yet the form stays shown. The minute is counted from clock.now() because the second case
// starts later on the same clock.
TEST_F(ScreensaverTest, IntervalZeroOrNoNumberNeverShowsAPicture) {
    for (const char* interval : {"0", "never"}) {
        SCOPED_TRACE(interval);
        writeFile("arvss.ini", std::string("\r\n") + interval + "\r\n");
        startSaver(SaverMode::FullScreen);
        loop.runUntil(clock.now() + 60000);
        EXPECT_FALSE(previewI().visible());
        EXPECT_EQ(previewI().pictureSource(), "");
        EXPECT_TRUE(saverForm().shown());
    }
}

// With 4000 ticks of 100 ms and the rounding above, b gets the random values between 0.25 and
// 0.75, half of them, while a and c get a quarter each, within 0.04.
TEST_F(ScreensaverTest, OfThreePicturesTheMiddleOneShowsAboutHalfTheTime) {
    writeFile("arvss.ini", "\r\n100\r\n");
    startSaver(SaverMode::FullScreen);
    std::map<std::string, int> counts;
    constexpr int kTicks = 4000;
    for (int tick = 1; tick <= kTicks; ++tick) {
        loop.runUntil(tick * 100);
        ++counts[previewI().pictureSource()];
    }
    // The expected paths are built with backslash separators, the form in which the artwork list
    // names the pictures.
    const double middle = counts[path("art") + "\\snap\\b.png"] / double(kTicks);
    const double first = counts[path("art") + "\\snap\\a.png"] / double(kTicks);
    const double last = counts[path("art") + "\\flyers\\c.png"] / double(kTicks);
    EXPECT_NEAR(middle, 0.5, 0.04);
    EXPECT_NEAR(first, 0.25, 0.04);
    EXPECT_NEAR(last, 0.25, 0.04);
}

// Mouse movement alone does not end full screen, but any key does, with status 0, and the two
// system calls are undone in order: the screensaver flag first, then the pointer.
TEST_F(ScreensaverTest, FullScreenEndsOnAKeyNotOnMouseMovement) {
    writeFile("arvss.ini", "\r\n500\r\n");
    startSaver(SaverMode::FullScreen);
    EXPECT_EQ(system.calls, (std::vector<std::string>{"running", "pointer hidden"}));
    desktop.mouseMovedTo(10, 10);
    desktop.mouseMovedTo(500, 300);
    loop.runUntil(1000);
    EXPECT_FALSE(loop.quitting());
    desktop.keyDown(ui::vk::kSpace, 0);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
    EXPECT_EQ(system.calls,
              (std::vector<std::string>{"running", "pointer hidden", "stopped", "pointer shown"}));
}

// A button pressed on the picture ends full screen, and the pointer is shown again as the last
// call.
TEST_F(ScreensaverTest, FullScreenEndsOnAButtonOnThePicture) {
    writeFile("arvss.ini", "\r\n500\r\n");
    startSaver(SaverMode::FullScreen);
    loop.runUntil(500);
    desktop.mouseOn(previewI(), ui::MouseAction::Down, ui::MouseButton::Right, 0);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(system.calls.back(), "pointer shown");
}

// A button pressed on the window itself, away from the picture, ends full screen in the same way.
TEST_F(ScreensaverTest, FullScreenEndsOnAButtonOnTheWindow) {
    writeFile("arvss.ini", "\r\n500\r\n");
    startSaver(SaverMode::FullScreen);
    loop.runUntil(500);
    desktop.mouseAt(ui::MouseAction::Down, ui::MouseButton::Left, 0, 5, 5);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(system.calls.back(), "pointer shown");
}

// In preview, keys such as Escape and Enter are ignored; only a button press on the picture ends
// it, and the system service is never called.
TEST_F(ScreensaverTest, PreviewEndsOnAButtonOnlyAndLeavesTheSystemAlone) {
    writeFile("arvss.ini", "\r\n500\r\n");
    startSaver(SaverMode::Preview);
    loop.runUntil(500);
    EXPECT_TRUE(previewI().visible());
    desktop.keyDown(ui::vk::kEscape, 0);
    desktop.keyDown(ui::vk::kReturn, 0);
    EXPECT_FALSE(loop.quitting());
    desktop.mouseOn(previewI(), ui::MouseAction::Down, ui::MouseButton::Left, 0);
    EXPECT_TRUE(loop.quitting());
    EXPECT_TRUE(system.calls.empty());
}

// The picture turns with the front end's on the same monitor; the small preview in the
// system's settings stays upright.
TEST_F(ScreensaverTest, TurnsWithTheFrontEndsRotateExceptInThePreview) {
    // Each case resets the desktop to upright first, so a rotation left over from the case before
    // cannot pass the check. Rotate=90 in arvello.ini turns the 1024 × 768 screen a quarter turn
    // in full screen, so the window is 768 wide; settings mode turns it too, and preview leaves it
    // upright at 1024.
    struct Case {
        SaverMode mode;
        ui::ScreenRotation rotation;
        double width; // of the picture window, covering the screen
    };
    const Case cases[] = {{SaverMode::FullScreen, ui::ScreenRotation::Quarter, 768 * 15},
                          {SaverMode::Settings, ui::ScreenRotation::Quarter, 0},
                          {SaverMode::Preview, ui::ScreenRotation::Upright, 1024 * 15}};
    writeFile("arvss.ini", "\r\n500\r\n");
    writeFile("arvello.ini", "[Arvello]\r\nRotate=90\r\n");
    desktop.setScreenSize(1024, 768);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        desktop.setRotation(ui::ScreenRotation::Upright);
        startSaver(c.mode);
        EXPECT_EQ(desktop.rotation(), c.rotation);
        // A width of 0 marks the settings case, where the picture window is not checked and only
        // the rotation is.
        if (c.width > 0) {
            EXPECT_EQ(saverForm().width(), c.width);
        }
    }
}

// Without arvss.ini, one message is shown and the loop quits with the error status before any
// system call is made.
TEST_F(ScreensaverTest, MissingSettingsFileSaysSoAndEnds) {
    startSaver(SaverMode::FullScreen);
    EXPECT_EQ(desktop.messages(),
              (std::vector<std::string>{"Arvss.ini Not found, please reinstall"}));
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), ui::kErrorExitStatus);
    EXPECT_TRUE(system.calls.empty());
}

// This dirs.ini replaces the fixture's with a folder that holds no pictures, so the picture never
// becomes visible, yet a key still ends the saver.
TEST_F(ScreensaverTest, EmptyPictureListLeavesTheScreenBlackUntilAKey) {
    writeFile("arvss.ini", "\r\n100\r\n");
    writeFile("dirs.ini", "[Dirs]\r\nPrimary Artwork Dir=" + path("nothing") + "\r\n");
    startSaver(SaverMode::FullScreen);
    loop.runUntil(5000);
    EXPECT_FALSE(previewI().visible());
    desktop.keyDown(ui::vk::kA, 0);
    EXPECT_TRUE(loop.quitting());
}

// The dialog shows both lines untrimmed, exactly as read, and the picture form is never loaded. A
// click leaves the caret at the end of " 750": Backspace gives " 75", '1' gives " 751" and Space
// gives " 751 ". Enter clicks cmdOk, which shows that the dialog makes Ok its default button, and
// both lines are written trimmed.
TEST_F(ScreensaverTest, DialogShowsTheLinesAsReadAndWritesThemTrimmed) {
    writeFile("arvss.ini", "  " + path("front") + "  \r\n 750\r\n");
    startSaver(SaverMode::Settings);
    ui::Form& settings = *desktop.findForm("Settings");
    EXPECT_TRUE(settings.shown());
    EXPECT_EQ(desktop.findForm("Saver")->loaded(), false);
    EXPECT_EQ(settings.control("txtPath").text(), "  " + path("front") + "  ");
    ui::Control& speed = settings.control("txtRotSpeed");
    EXPECT_EQ(speed.text(), " 750");
    EXPECT_EQ(settings.control("lblPath").text(),
              "Path to Arvello.ini  Leave Blank for current Dir");
    EXPECT_EQ(settings.control("lblRotSpeed").text(), "Transition Speed in Milliseconds");
    EXPECT_EQ(settings.control("cmdOk").text(), "&Ok");
    desktop.mouseOn(speed, ui::MouseAction::Click, ui::MouseButton::Left, 0);
    desktop.keyDown(ui::vk::kBack, 0);
    desktop.keyDown(ui::vk::k0 + 1, 0);
    desktop.keyDown(ui::vk::kSpace, 0);
    desktop.keyDown(ui::vk::kReturn, 0);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
    EXPECT_EQ(readFile("arvss.ini"), path("front") + "\r\n751\r\n");
    EXPECT_TRUE(system.calls.empty());
}

// Escape closes the dialog with status 0 and the file stays as it was, even though the speed field
// was edited.
TEST_F(ScreensaverTest, EscapeClosesTheDialogWithoutSaving) {
    writeFile("arvss.ini", "front\r\n750\r\n");
    startSaver(SaverMode::Settings);
    ui::Form& settings = *desktop.findForm("Settings");
    desktop.mouseOn(settings.control("txtRotSpeed"), ui::MouseAction::Click, ui::MouseButton::Left,
                    0);
    desktop.keyDown(ui::vk::kBack, 0);
    desktop.keyDown(ui::vk::kEscape, 0);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
    EXPECT_EQ(readFile("arvss.ini"), "front\r\n750\r\n");
}

// Unlike the picture window, the dialog shows no message when the file is missing and offers an
// empty path and 200. With no file to write over, Ok creates ArvSS.ini under that name.
TEST_F(ScreensaverTest, DialogWithoutASettingsFileOffersTheDefaults) {
    startSaver(SaverMode::Settings);
    ui::Form& settings = *desktop.findForm("Settings");
    EXPECT_EQ(settings.control("txtPath").text(), "");
    EXPECT_EQ(settings.control("txtRotSpeed").text(), "200");
    EXPECT_TRUE(desktop.messages().empty());
    desktop.mouseOn(settings.control("cmdOk"), ui::MouseAction::Click, ui::MouseButton::Left, 0);
    EXPECT_EQ(readFile("ArvSS.ini"), "\r\n200\r\n");
}

} // namespace
} // namespace arv::screensaver
