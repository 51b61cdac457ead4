// The option screens of the settings menu on the virtual clock: their texts on the menu's
// rows, their values and limits, mouse rules, and what a choice stores.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/menus/menu_parts.h"

namespace arv::frontend {
namespace {

using test::kDown;
using test::kFontItem;
using test::kGenerateItem;
using test::kScreenSaverItem;
using test::kSelect;
using test::kSkinItem;
using test::kUp;
using test::MenuParts;

// Fixture for one option screen at a time, on the menu started by `startMenus`.
class OptionScreenTest : public test::MenuTest {
protected:
    // The row counts from 1, as in menu_scheme.h; the select key opens the screen on that row.
    void openScreen(int item) {
        openMenuAt(item);
        tap(kSelect);
    }
    // Dereferences what `findForm` returns, so the named form must be loaded when this is called.
    std::string text(const char* form, const char* label) const {
        return desktop.findForm(form)->control(label).text();
    }
};

// Each screen's value goes down to its lower limit and then holds there. For the font size,
// starting from tempfs=1, the keys Down, Down, Up, Up show 0, 0, 1, 2. For the delay, starting
// from -1, the keys Down, Up, Up, Down show -1, 0, 1, 0.
TEST_F(OptionScreenTest, ValuesStopAtTheirLowerLimitWithTheMoveSoundEachTime) {
    struct Case {
        const char* settings;
        int item;
        const char* form;
        const char* value;
        std::vector<int> keys;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"[BookKeeping]\r\ntempfs=1\r\n",
         kFontItem,
         "frmFont",
         "lblSize",
         {kDown, kDown, kUp, kUp},
         {"0", "0", "1", "2"}},
        {"[BookKeeping]\r\nScreenSaverRate=-1\r\n",
         kScreenSaverItem,
         "frmSS",
         "lblDelay",
         {kDown, kUp, kUp, kDown},
         {"-1", "0", "1", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        startMenus(c.settings);
        openScreen(c.item);
        // Lets the screen settle first, so the count taken next holds only the sounds of the keys
        // below.
        runFor(10);
        const int soundsBefore = moveSounds;
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            tap(c.keys[i]);
            EXPECT_EQ(text(c.form, c.value), c.shown[i]) << "after key " << i;
        }
        // Every key plays the move sound, even one that hits the limit and leaves the value as it
        // was: four keys give four sounds.
        EXPECT_EQ(moveSounds - soundsBefore, static_cast<int>(c.keys.size()));
    }
}

// Each screen is placed by the menu's form. It is 0.8 of that form's width, and its top is 0.1 of
// that form's height. The screen's own height is cut into 16 units. A note on row 4 stands at 8
// units, half way down the screen. The generate screen's warning, on row 1, stands at 2 units.
TEST_F(OptionScreenTest, ScreensShowTheirTextsOnTheMenusRows) {
    struct Case {
        int item;
        const char* form;
        const char* caption;
        const char* captionText;
        const char* note;
        const char* noteText;
        int noteRow;
    };
    const Case cases[] = {
        {kFontItem, "frmFont", "lblFs", "Font Size =   ", "lblNote", "(Set to 0 for Default)", 4},
        {kScreenSaverItem, "frmSS", "lblSSdel", "Screen Saver Delay =   ", "lblNote",
         "(Set to -1 for Off)", 4},
        {kSkinItem, "frmSkin", "lblSkin", "Select Skin", "lblcurskin", "\\Arvello\\", 4},
        {kGenerateItem, "frmGL", "lblDescription",
         "By pressing select you will completely re-generate your master gamelist.", "lblWarning",
         "Warning!!!", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        MenuParts& frontEnd = startMenus();
        openScreen(c.item);
        const ui::Form& screen = *desktop.findForm(c.form);
        const ui::Form& menuPlace = frontEnd.main;
        EXPECT_DOUBLE_EQ(screen.width(), 0.8 * menuPlace.width());
        EXPECT_DOUBLE_EQ(screen.top(), 0.1 * menuPlace.height());
        const double unit = screen.height() / 16;
        EXPECT_EQ(screen.control(c.caption).text(), c.captionText);
        // Every caption stands at row 3, which is 6 units down.
        EXPECT_DOUBLE_EQ(screen.control(c.caption).top(), 6 * unit);
        EXPECT_EQ(screen.control(c.note).text(), c.noteText);
        EXPECT_DOUBLE_EQ(screen.control(c.note).top(), 2 * c.noteRow * unit);
    }
}

// The value starts where the caption's measured text ends, on the same top, in the scheme's
// highlight colour.
TEST_F(OptionScreenTest, ValueStandsRightOfItsCaptionOnTheSameLine) {
    MenuParts& frontEnd = startMenus();
    openScreen(kFontItem);
    const ui::Control& caption = frontEnd.fontForm.control("lblFs");
    const ui::Control& value = frontEnd.fontForm.control("lblSize");
    EXPECT_DOUBLE_EQ(value.top(), caption.top());
    EXPECT_DOUBLE_EQ(value.left(), caption.left() + caption.measureText().width);
    EXPECT_EQ(value.foreColour(), test::kHighlight);
}

// Each case starts from tempfs=2 and ScreenSaverRate=2. On the font size, the left button gives 3
// and the middle button gives 1. On the delay, the right button gives 1 and the left gives 3. On
// the skin, the right button shows Arvello and the left shows Neon.
TEST_F(OptionScreenTest, MouseButtonsOnTheValueFollowEachScreensRule) {
    struct Case {
        int item;
        const char* form;
        const char* value;
        ui::MouseButton button;
        const char* shown;
    };
    const Case cases[] = {
        {kFontItem, "frmFont", "lblSize", ui::MouseButton::Left, "3"},
        {kFontItem, "frmFont", "lblSize", ui::MouseButton::Middle, "1"},
        {kScreenSaverItem, "frmSS", "lblDelay", ui::MouseButton::Right, "1"},
        {kScreenSaverItem, "frmSS", "lblDelay", ui::MouseButton::Left, "3"},
        {kSkinItem, "frmSkin", "lblcurskin", ui::MouseButton::Right, "Arvello"},
        {kSkinItem, "frmSkin", "lblcurskin", ui::MouseButton::Left, "Neon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(static_cast<int>(c.button)));
        // Neon is a second skin folder beside Arvello, so the skin screen has two entries to move
        // between.
        makeFolder("themes/Neon");
        startMenus("[BookKeeping]\r\ntempfs=2\r\nScreenSaverRate=2\r\n");
        openScreen(c.item);
        desktop.mouseOn(desktop.findForm(c.form)->control(c.value), ui::MouseAction::Down, c.button,
                        0);
        EXPECT_EQ(text(c.form, c.value), c.shown);
    }
}

// From -1, two Up keys give 1. Select then stores 1 as both the delay and the countdown, and
// writes it to arvello.ini. The screen closes, and the menu comes back at its first row rather
// than row 5.
TEST_F(OptionScreenTest, DelayChoiceIsStoredAndTheMenuReturns) {
    MenuParts& frontEnd = startMenus("[BookKeeping]\r\nScreenSaverRate=-1\r\n");
    openScreen(kScreenSaverItem);
    tap(kUp);
    tap(kUp);
    tap(kSelect);
    EXPECT_EQ(frontEnd.bookKeeping.idleDelay, 1);
    EXPECT_EQ(frontEnd.bookKeeping.idleCountdown, 1);
    EXPECT_NE(readFile("arvello.ini").find("ScreenSaverRate=1"), std::string::npos);
    EXPECT_FALSE(frontEnd.screensaverForm.loaded());
    EXPECT_TRUE(frontEnd.menu.active());
    EXPECT_EQ(frontEnd.menu.selection(), 1);
}

// The label first shows the stored folder text, with its backslashes. The list is ordered ignoring
// case: a plain byte order would put Zeta before neon. The position starts one past the end. So
// the first Down wraps to Arvello (index 0), and the first Up shows Zeta, the last entry.
TEST_F(OptionScreenTest, SkinListCyclesFromOnePastTheEnd) {
    makeFolder("themes/neon");
    makeFolder("themes/Zeta");
    struct Case {
        std::vector<int> keys;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{kDown, kDown, kDown, kDown}, {"Arvello", "neon", "Zeta", "Arvello"}},
        {{kUp, kUp, kDown}, {"Zeta", "neon", "Zeta"}},
    };
    for (const Case& c : cases) {
        // The key count, 4 or 3, tells the two cases apart.
        SCOPED_TRACE(c.keys.size());
        MenuParts& frontEnd = startMenus();
        openScreen(kSkinItem);
        EXPECT_EQ(text("frmSkin", "lblcurskin"), "\\Arvello\\");
        EXPECT_EQ(frontEnd.skinForm.skins(), (std::vector<std::string>{"Arvello", "neon", "Zeta"}));
        for (std::size_t i = 0; i < c.keys.size(); ++i) {
            tap(c.keys[i]);
            EXPECT_EQ(text("frmSkin", "lblcurskin"), c.shown[i]) << "after key " << i;
        }
    }
}

} // namespace
} // namespace arv::frontend
