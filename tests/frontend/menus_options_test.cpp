// The option screens of the settings menu in the whole front end: the browser rebuilt after a
// font or skin choice, and the list generator run with the rescan after it.
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/menus/generate_form.h"
#include "frontend/menus/skin_form.h"
#include "tests/frontend/menus_fixture.h"
#include "tests/support/build_paths.h"
#include "tests/support/test_skin.h"

namespace arv::frontend {
namespace {

using test::kDown;
using test::kFontItem;
using test::kGenerateItem;
using test::kSelect;
using test::kSkinItem;
using test::kUp;
using test::MenuTest;

// The intro form shows the torn-down browser again after two seconds.
constexpr ui::Milliseconds kRebuildTime = 2000 + 200;

// Fixture for option screens whose choice tears down and rebuilds the whole browser.
class OptionScreenTest : public MenuTest {
protected:
    void openScreen(int item) {
        openMenuAt(item);
        tap(kSelect);
    }
    std::string text(const char* form, const char* label) const {
        return desktop.findForm(form)->control(label).text();
    }
    // Geometry and visibility of every control of the browser, to compare two builds.
    static std::vector<std::tuple<std::string, int, double, double, double, double, bool>>
    layoutOf(const MainForm& main) {
        // Builds one tuple per control, in the order that `controls()` gives. A control without an
        // index gets -1. Tuples compare element by element, so one `EXPECT_EQ` catches any change
        // in place, size or visibility. Both builds must list their controls in the same order.
        std::vector<std::tuple<std::string, int, double, double, double, double, bool>> layout;
        for (const auto& control : main.controls()) {
            layout.emplace_back(control->name(), control->index().value_or(-1), control->left(),
                                control->top(), control->width(), control->height(),
                                control->visible());
        }
        return layout;
    }
};

// Neon's list stands elsewhere than Arvello's, so a browser that kept anything of the old
// build would differ from one started on Neon.
TEST_F(OptionScreenTest, SkinChoiceRebuildsTheBrowserInTheNewSkin) {
    // Left 3000 puts Neon's list somewhere other than Arvello's.
    test::TestSkin skin;
    skin.listArea = {.top = 2000, .left = 3000, .width = 3000, .height = 1408, .shown = 0};
    writeFile("themes/Neon/skin.ini", skin.text());
    // This back colour differs from kBack, so the colour check below proves that Neon's scheme was
    // read.
    writeScheme("Neon", 0x303030, false);
    FrontEndParts& frontEnd = startMenus();
    openScreen(kSkinItem);
    // The list is Arvello, Neon, starting one past the end. The first Down wraps to Arvello and
    // the second reaches Neon.
    tap(kDown);
    tap(kDown);
    ASSERT_EQ(text("frmSkin", "lblcurskin"), "Neon");
    tap(kSelect);
    // The skin is stored as a folder text with a backslash on each side.
    EXPECT_EQ(frontEnd.bookKeeping.CurrentSkin, "\\Neon\\");
    EXPECT_NE(readFile("arvello.ini").find("Current Skin=\\Neon\\"), std::string::npos);
    EXPECT_FALSE(frontEnd.main.loaded()) << "the browser is torn down";
    EXPECT_FALSE(frontEnd.menu.loaded());
    // The intro's two seconds plus 200 ms of slack.
    runFor(kRebuildTime);
    ASSERT_TRUE(frontEnd.main.active());
    EXPECT_EQ(frontEnd.main.backColour(), 0x303030u);
    // Skin positions are on a base 7680 wide, scaled to the form's width.
    EXPECT_DOUBLE_EQ(frontEnd.main.control("Shape1").left(), 3000 * frontEnd.main.width() / 7680);
    const auto rebuilt = layoutOf(frontEnd.main);

    // A fresh start reads arvello.ini, which now names Neon. The rebuilt browser must match it
    // control by control.
    FrontEndParts& fresh = start();
    runFor(100);
    const auto started = layoutOf(fresh.main);
    // Checked before the loop so that indexing `started` never runs past its end.
    ASSERT_EQ(rebuilt.size(), started.size());
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i], started[i])
            << "control " << std::get<0>(started[i]) << "(" << std::get<1>(started[i]) << ")";
    }
}

// Rotate is read when the browser starts: a turn written into arvello.ini takes effect with
// the next skin choice, laid out exactly as a fresh start on the turned screen.
TEST_F(OptionScreenTest, RotateTakesEffectWhenTheBrowserStartsAgain) {
    test::TestSkin skin;
    skin.listArea = {.top = 2000, .left = 3000, .width = 2000, .height = 1408, .shown = 0};
    writeFile("themes/Tall/skin.ini", skin.text());
    writeScheme("Tall", 0x303030, false);
    FrontEndParts& frontEnd = startMenus("[Arvello]\r\nxres=1024\r\nyres=768\r\n");
    EXPECT_EQ(desktop.rotation(), ui::ScreenRotation::Upright);
    // The whole file is replaced, with the same resolution plus the turn.
    writeFile("arvello.ini", "[Arvello]\r\nxres=1024\r\nyres=768\r\nRotate=90\r\n");
    EXPECT_EQ(desktop.rotation(), ui::ScreenRotation::Upright) << "not before the browser restarts";
    openScreen(kSkinItem);
    tap(kDown);
    tap(kDown);
    ASSERT_EQ(text("frmSkin", "lblcurskin"), "Tall");
    tap(kSelect);
    runFor(kRebuildTime);
    ASSERT_TRUE(frontEnd.main.active());
    EXPECT_EQ(desktop.rotation(), ui::ScreenRotation::Quarter);
    // A quarter turn swaps the sides: 768*15 = 11520 wide and 1024*15 = 15360 high.
    EXPECT_EQ(frontEnd.main.width(), 768 * 15);
    EXPECT_EQ(frontEnd.main.height(), 1024 * 15);
    // On the turned screen the skin's base width is 5760, so left 3000 becomes 3000*11520/5760 =
    // 6000.
    EXPECT_DOUBLE_EQ(frontEnd.main.control("Shape1").left(), 3000 * frontEnd.main.width() / 5760);
    const auto rebuilt = layoutOf(frontEnd.main);

    FrontEndParts& fresh = start();
    runFor(100);
    const auto started = layoutOf(fresh.main);
    ASSERT_EQ(rebuilt.size(), started.size());
    for (std::size_t i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i], started[i])
            << "control " << std::get<0>(started[i]) << "(" << std::get<1>(started[i]) << ")";
    }
}

// From tempfs=2, two Down keys store 0, and the list falls back to the scheme's own size of 12.
// With no setting, the value starts at 0, and three Up keys store 3, which the list then uses.
TEST_F(OptionScreenTest, FontChoiceRebuildsTheListInThatSizeOrTheSkinsOwn) {
    struct Case {
        const char* settings;
        std::vector<int> keys;
        const char* stored;
        double listFontSize;
    };
    const Case cases[] = {
        {"[BookKeeping]\r\ntempfs=2\r\n", {kDown, kDown}, "tempfs=0", 12},
        {"", {kUp, kUp, kUp}, "tempfs=3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        FrontEndParts& frontEnd = startMenus(c.settings);
        openScreen(kFontItem);
        for (int key : c.keys) {
            tap(key);
        }
        tap(kSelect);
        EXPECT_NE(readFile("arvello.ini").find(c.stored), std::string::npos);
        EXPECT_FALSE(frontEnd.main.loaded());
        EXPECT_FALSE(frontEnd.fontForm.loaded());
        runFor(kRebuildTime);
        ASSERT_TRUE(frontEnd.main.active());
        EXPECT_EQ(frontEnd.skinScheme.listFontSize, c.listFontSize);
        // Checks the list label in the highlight slot of the rebuilt browser.
        const int slot = frontEnd.listPage.highlightSlot;
        EXPECT_EQ(frontEnd.main.listLabel(slot).font().size, c.listFontSize);
    }
}

// Rows of the fake font are 25 twips per point, so one fills the screen at 0.6 points per
// pixel of its height. An oversized saved size is held as it is read; up stops there.
TEST_F(OptionScreenTest, FontSizeStopsWhereOneRowFillsTheScreen) {
    // With the fake font's rows growing with its size, the largest size is three fifths of the
    // screen's pixel height. A 768-pixel screen, for example, gives 768*3/5 = 460 in integer
    // division.
    measurer.scaleWithFontSize();
    // The saved 3000 is held down to the largest size as it is read.
    FrontEndParts& frontEnd = startMenus("[BookKeeping]\r\ntempfs=3000\r\n");
    const long long largest = desktop.screenHeightPixels() * 3 / 5;
    EXPECT_EQ(frontEnd.skinScheme.listFontSize, largest);
    openScreen(kFontItem);
    EXPECT_EQ(text("frmFont", "lblSize"), std::to_string(largest));
    // Down gives largest-1, the first Up gives largest again, and the next two Up keys stay there.
    for (int key : {kDown, kUp, kUp, kUp}) {
        tap(key);
    }
    EXPECT_EQ(text("frmFont", "lblSize"), std::to_string(largest));
    tap(kSelect);
    // The held value is written back, not 3000.
    EXPECT_NE(readFile("arvello.ini").find("tempfs=" + std::to_string(largest)), std::string::npos);
    runFor(kRebuildTime);
    EXPECT_EQ(frontEnd.skinScheme.listFontSize, largest);
}

// With no generator folder, select shows the failure status. It leaves the list file untouched,
// since no rescan follows.
TEST_F(OptionScreenTest, MissingListGeneratorIsReportedAndTheBrowserGoesOn) {
    FrontEndParts& frontEnd = startMenus();
    // Kept so the list can be compared after the choice.
    const std::string list = readFile("lists/ 0.lst");
    openScreen(kGenerateItem);
    tap(kSelect);
    EXPECT_FALSE(frontEnd.generateForm.loaded());
    EXPECT_TRUE(frontEnd.main.active());
    const ui::Control& status = frontEnd.main.statusLabel();
    EXPECT_TRUE(status.visible());
    EXPECT_EQ(status.text(), kGeneratorFailedStatus);
    EXPECT_EQ(readFile("lists/ 0.lst"), list) << "no rescan without a new master list";
    // The held Down key moves the browser's row past 0.
    press(kDown, 50);
    EXPECT_GT(row(frontEnd), 0) << "the browser still takes its keys";
}

TEST_F(OptionScreenTest, GeneratorRunsInItsFolderThenTheRescanFollows) {
    makeFolder("list generator");
    // The test's child program stands in the generator folder under the name Tabulon.
    std::filesystem::copy_file(test::testChildProgram(), path("list generator/Tabulon"));
    const std::string startFolder = fs.currentDirectory();
    FrontEndParts& frontEnd = startMenus();
    openScreen(kGenerateItem);
    tap(kSelect);
    // The working folder is read and then put back before any assertion. A failing ASSERT returns
    // early and would otherwise leave later tests in the generator's folder.
    const std::string folder = fs.currentDirectory();
    ASSERT_TRUE(fs.setCurrentDirectory(startFolder));
    EXPECT_EQ(std::filesystem::path(folder), std::filesystem::path(path("list generator")));
    const std::vector<std::string>& calls = display.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "yieldScreen"), calls.end());
    EXPECT_TRUE(frontEnd.main.active());
    // This status comes from the rescan, which shows that the rescan ran after the generator.
    EXPECT_EQ(frontEnd.main.statusLabel().text(),
              "Masterlist Not Found... Please Generate one First")
        << "the rescan ran after the generator";
}

} // namespace
} // namespace arv::frontend
