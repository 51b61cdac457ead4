// The demo's vertical skin on a turned screen under Xvfb: the browser laid out for the turned
// size, its picture turned on the screen, a click at a screen pixel reaching the list label
// drawn there, and the menu's text running along the turned screen.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/ui/screen_rotation.h"
#include "tests/e2e/demo_fixture.h"
#include "tests/e2e/test_pictures.h"

namespace arv::test {
namespace {

constexpr ui::PixelSize kScreen{1024, 768};
constexpr Rgb kMarqueeFrameGold{0xF4, 0xD0, 0x3F};

struct FormRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

FormRect pixelRectOf(const Json& control) {
    return {control["left"].number() / kTwipsPerPixel, control["top"].number() / kTwipsPerPixel,
            control["width"].number() / kTwipsPerPixel,
            control["height"].number() / kTwipsPerPixel};
}

bool near(const Rgb& a, const Rgb& b) {
    const auto close = [](int x, int y) { return x - y <= 24 && y - x <= 24; };
    return close(a.red, b.red) && close(a.green, b.green) && close(a.blue, b.blue);
}

// A screenshot held decoded, read pixel by pixel.
class Shot {
public:
    explicit Shot(const std::string& path)
        : m_picture(std::dynamic_pointer_cast<const sdl::SdlPicture>(
              sdl::SdlPictureDecoder().loadPicture(path))) {}

    bool read() const { return m_picture != nullptr; }
    int width() const { return m_picture->widthPixels(); }
    int height() const { return m_picture->heightPixels(); }
    Rgb at(int x, int y) const {
        SDL_Surface* surface = m_picture->surface();
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        Rgb rgb;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface->format, &rgb.red, &rgb.green,
                   &rgb.blue);
        return rgb;
    }

private:
    std::shared_ptr<const sdl::SdlPicture> m_picture;
};

// Where the bright pixels (the menu's light text) of a form rectangle lie on the screen.
struct Ink {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    double centreX = 0;
    double centreY = 0;
};

Ink inkOf(const Shot& shot, ui::ScreenRotation rotation, const FormRect& rect) {
    Ink ink{kScreen.width, kScreen.height, -1, -1, 0, 0};
    long count = 0;
    for (int y = static_cast<int>(rect.top); y < static_cast<int>(rect.top + rect.height); ++y) {
        for (int x = static_cast<int>(rect.left); x < static_cast<int>(rect.left + rect.width);
             ++x) {
            const ui::PixelPoint at = ui::toPhysicalPixel(
                rotation, kScreen, {static_cast<double>(x), static_cast<double>(y)});
            const int sx = static_cast<int>(at.x);
            const int sy = static_cast<int>(at.y);
            const Rgb colour = shot.at(sx, sy);
            if (colour.red + colour.green + colour.blue < 3 * 150) {
                continue;
            }
            ink.left = std::min(ink.left, sx);
            ink.right = std::max(ink.right, sx);
            ink.top = std::min(ink.top, sy);
            ink.bottom = std::max(ink.bottom, sy);
            ink.centreX += sx;
            ink.centreY += sy;
            ++count;
        }
    }
    if (count > 0) {
        ink.centreX /= static_cast<double>(count);
        ink.centreY /= static_cast<double>(count);
    }
    return ink;
}

// Each turn with the skin made for it: the vertical skin on a monitor turned a quarter either
// way, the demo's own skin upside down in a cocktail table.
class RotatedDemoTest : public DemoTest {
protected:
    void SetUp() override {
        if (!displayAvailable()) {
            GTEST_SKIP() << "needs a display";
        }
        DemoTest::SetUp();
    }

    // Turns the screen, with the skin made for the turn unless another is named.
    void turn(ui::ScreenRotation rotation, const std::string& chosenSkin = "") {
        m_rotation = rotation;
        writeFile("arvello.ini", "[Arvello]\r\nMenuStyle=3\r\nxres=0\r\nyres=0\r\nRotate=" +
                                     std::to_string(ui::degreesOf(rotation)) +
                                     "\r\n[BookKeeping]\r\nCurrent Skin=" +
                                     (chosenSkin.empty() ? skin() : chosenSkin) +
                                     "\r\nScreenSaverRate=60\r\nVolRate=-600\r\nMute=0\r\n");
    }

    ui::ScreenRotation rotation() const { return m_rotation; }
    std::string skin() const { return ui::swapsSides(m_rotation) ? "\\Vertical\\" : "\\Arvello\\"; }
    ui::PixelSize formScreen() const { return ui::turnedSize(rotation(), kScreen); }

    // The screen pixel that shows form pixel (x, y).
    ui::PixelPoint onScreen(double x, double y) const {
        return ui::toPhysicalPixel(rotation(), kScreen, {x, y});
    }

    void checkTurnedBrowser();

private:
    ui::ScreenRotation m_rotation = ui::ScreenRotation::Upright;
};

void RotatedDemoTest::checkTurnedBrowser() {
    const ProgramResult shown =
        runProgram(programPath("Arvello"),
                   "wait 3000\ndump " + path("browser.json") + "\nshot " + path("browser.png") +
                       "\nkey down 9\nkey up 9\nwait 300\ndump " + path("menu.json") + "\nshot " +
                       path("menu.png") + "\n",
                   Backend::Sdl);
    ASSERT_EQ(shown.exitStatus, 0) << shown.output;
    const Json browser = readDump("browser.json");
    EXPECT_EQ(browser["state"]["rotate"].text, std::to_string(ui::degreesOf(rotation())));
    EXPECT_EQ(browser["state"]["CurrentSkin"].text, skin());
    const Json& main = form(browser, "Main");
    EXPECT_EQ(main["width"].number(), formScreen().width * kTwipsPerPixel);
    EXPECT_EQ(main["height"].number(), formScreen().height * kTwipsPerPixel);

    // The marquee's gold frame, just inside its left edge halfway down, is on the screen where
    // the turn puts it.
    const Shot browserShot(path("browser.png"));
    ASSERT_TRUE(browserShot.read());
    EXPECT_EQ(browserShot.width(), kScreen.width);
    EXPECT_EQ(browserShot.height(), kScreen.height);
    const FormRect marquee = pixelRectOf(control(main, "marquee"));
    ASSERT_GT(marquee.width, 100);
    const ui::PixelPoint gold = onScreen(marquee.left + 2, marquee.top + marquee.height / 2);
    const Rgb seen = browserShot.at(static_cast<int>(gold.x), static_cast<int>(gold.y));
    EXPECT_TRUE(near(seen, kMarqueeFrameGold))
        << "at " << gold.x << "," << gold.y << ": " << int(seen.red) << " " << int(seen.green)
        << " " << int(seen.blue);

    // A menu item's light text: a line along the turned screen, the tops of its letters
    // towards the turned screen's top.
    const Json menu = readDump("menu.json");
    const Json& item = control(form(menu, "frmMenu"), "lblGL");
    ASSERT_EQ(item["text"].text, "Generate Gamelist");
    const Json& menuForm = form(menu, "frmMenu");
    FormRect rect = pixelRectOf(item);
    rect.left += menuForm["left"].number() / kTwipsPerPixel;
    rect.top += menuForm["top"].number() / kTwipsPerPixel;
    const Shot menuShot(path("menu.png"));
    ASSERT_TRUE(menuShot.read());
    const Ink ink = inkOf(menuShot, rotation(), rect);
    ASSERT_GE(ink.right, ink.left) << "no text found";
    const int across = ink.right - ink.left;
    const int down = ink.bottom - ink.top;
    const ui::PixelPoint labelTop = onScreen(rect.left + rect.width / 2, rect.top);
    const ui::PixelPoint labelBottom =
        onScreen(rect.left + rect.width / 2, rect.top + rect.height - 1);
    switch (rotation()) {
    case ui::ScreenRotation::Quarter:
        EXPECT_GT(down, 3 * across) << "the text runs from top to bottom";
        break;
    case ui::ScreenRotation::ThreeQuarters:
        EXPECT_GT(down, 3 * across) << "the text runs from bottom to top";
        break;
    default:
        EXPECT_GT(across, 3 * down) << "the text runs from right to left";
        break;
    }
    const double towardsTop =
        std::abs(ink.centreX - labelTop.x) + std::abs(ink.centreY - labelTop.y);
    const double towardsBottom =
        std::abs(ink.centreX - labelBottom.x) + std::abs(ink.centreY - labelBottom.y);
    EXPECT_LT(towardsTop, towardsBottom) << "the letters stand on the turned screen's bottom";

    // The label of the row after the highlighted one, clicked where the screen shows it.
    const Json& rows = control(main, "List1");
    const auto wanted = static_cast<std::size_t>(browser["state"]["currentRow"].number()) + 1;
    ASSERT_LT(wanted, rows["items"].items.size());
    const std::string title = rows["items"][wanted].text;
    const Json* next = nullptr;
    for (const Json& candidate : main["controls"].items) {
        if (candidate["name"].text == "ll" && candidate["text"].text == title) {
            next = &candidate;
        }
    }
    ASSERT_NE(next, nullptr) << "no label shows " << title;
    const FormRect label = pixelRectOf(*next);
    const ui::PixelPoint click =
        onScreen(label.left + label.width / 2, label.top + label.height / 2);
    const ProgramResult clicked =
        runProgram(programPath("Arvello"),
                   "wait 3000\nmouse click left @" + std::to_string(static_cast<int>(click.x)) +
                       "," + std::to_string(static_cast<int>(click.y)) + "\nwait 300\ndump " +
                       path("click.json") + "\n",
                   Backend::Sdl);
    ASSERT_EQ(clicked.exitStatus, 0) << clicked.output;
    const Json afterClick = readDump("click.json");
    EXPECT_EQ(afterClick["state"]["currentRow"].number(), static_cast<double>(wanted));
}

TEST_F(RotatedDemoTest, TheBrowserAndItsMenuAreTurnedAndTheListTakesClicksWhereItIsDrawn) {
    for (const ui::ScreenRotation rotation : {ui::ScreenRotation::Quarter, ui::ScreenRotation::Half,
                                              ui::ScreenRotation::ThreeQuarters}) {
        SCOPED_TRACE(ui::degreesOf(rotation));
        turn(rotation);
        checkTurnedBrowser();
    }
}

// The demo's own skin runs off a screen turned a quarter, and its vertical skin off an upright
// one: a turned screen starts on the skin that fits, and the skin screen offers the skins that
// fit first.
TEST_F(RotatedDemoTest, ATurnedScreenStartsOnASkinThatFitsAndOffersItFirst) {
    struct Case {
        ui::ScreenRotation rotation;
        const char* storedSkin;
        const char* shownSkin;
        const char* firstOffered;
    };
    const Case cases[] = {
        {ui::ScreenRotation::Quarter, "\\Arvello\\", "\\Vertical\\", "Vertical"},
        {ui::ScreenRotation::Upright, "\\Arvello\\", "\\Arvello\\", "Arvello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::degreesOf(c.rotation));
        turn(c.rotation, c.storedSkin);
        const ProgramResult result = runProgram(
            programPath("Arvello"),
            "wait 3000\ndump " + path("start.json") + "\nshot " + path("start.png") +
                "\nkey down 9\nkey up 9\nwait 300\nmouse click left frmMenu.lblSk\nwait 300\n"
                "key down 40\nkey up 40\nwait 100\ndump " +
                path("skins.json") + "\n",
            Backend::Sdl);
        ASSERT_EQ(result.exitStatus, 0) << result.output;
        const Json start = readDump("start.json");
        EXPECT_EQ(start["state"]["CurrentSkin"].text, c.shownSkin);
        const bool replaced = std::string(c.storedSkin) != c.shownSkin;
        EXPECT_EQ(result.output.find("does not fit the turned screen") != std::string::npos,
                  replaced)
            << result.output;
        const Json& main = form(start, "Main");
        for (const char* element : {"Shape1", "lblPath"}) {
            const Json& shown = control(main, element);
            EXPECT_LE(shown["left"].number() + shown["width"].number(), main["width"].number())
                << element;
            EXPECT_LE(shown["top"].number() + shown["height"].number(), main["height"].number())
                << element;
        }
        const Json skins = readDump("skins.json");
        EXPECT_EQ(control(form(skins, "frmSkin"), "lblcurskin")["text"].text, c.firstOffered);
    }
}

} // namespace
} // namespace arv::test
