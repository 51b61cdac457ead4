// The settings menu driven by keys, the mouse and the joystick on the virtual clock: its
// layout from the browser's size, wrap-around, flash, see-through styles, what its items open
// and how it closes.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/frontend/menus/menu_parts.h"

namespace arv::frontend {
namespace {

using test::kDown;
using test::kEsc;
using test::kHighlight;
using test::kSelect;
using test::kText;
using test::kUp;
using test::MenuParts;
using test::MenuTest;

// These are the seven item labels, top to bottom.
const char* const kLabels[] = {"lblFs", "lblGL", "lblRL", "lblRK", "lblSS", "lblSk", "lblEx"};

// A browser narrower than the screen keeps the menu at its own left, not the screen's middle.
TEST_F(MenuTest, MenuStandsAtATenthOfTheBrowserOnAWiderScreen) {
    // The browser is sized from the settings before the screen is widened, so it stays narrower
    // than the 2048-pixel screen, which the assertion checks.
    MenuParts& frontEnd = startMenus();
    desktop.setScreenSize(2048, 768);
    openMenu();
    const MenuForm& menu = frontEnd.menu;
    ASSERT_TRUE(menu.active());
    const MainForm& main = frontEnd.main;
    ASSERT_LT(main.width(), 2048 * ui::kTwipsPerPixel);
    // Both offsets come from the browser's size: a tenth of its width and a tenth of its height.
    EXPECT_DOUBLE_EQ(menu.left(), 0.1 * main.width());
    EXPECT_DOUBLE_EQ(menu.top(), 0.1 * main.height());
}

TEST_F(MenuTest, OpensWithTheSevenItemsLaidOutFromTheBrowsersSize) {
    MenuParts& frontEnd = startMenus();
    openMenu();
    const MenuForm& menu = frontEnd.menu;
    ASSERT_TRUE(menu.active());
    const MainForm& main = frontEnd.main;
    // The menu covers 80% of the browser, inset by 10% on each side.
    EXPECT_DOUBLE_EQ(menu.width(), 0.8 * main.width());
    EXPECT_DOUBLE_EQ(menu.height(), 0.8 * main.height());
    EXPECT_DOUBLE_EQ(menu.top(), 0.1 * main.height());
    EXPECT_DOUBLE_EQ(menu.left(), 0.1 * main.width());
    EXPECT_EQ(menu.backColour(), test::kBack);
    EXPECT_EQ(menu.control("Shape1").borderColour(), kHighlight);

    struct Case {
        const char* label;
        const char* caption;
    };
    const Case cases[] = {
        {"lblFs", "Font Size"},     {"lblGL", "Generate Gamelist"}, {"lblRL", "Rescan For Roms"},
        {"lblRK", "ReDefine Keys"}, {"lblSS", "ScreenSaver"},       {"lblSk", "Skins"},
        {"lblEx", "Exit"}};
    // The height is cut into 16 units, and item k stands at 2k units and is 2 units high; with a
    // 4800-twip menu the unit is 300, item 1 sits at 600, item 7 fills 4200 to 4800 (the menu's
    // bottom), and the font size is 0.06 × 300 = 18.
    const double unit = menu.height() / 16;
    int item = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ui::Control& label = menu.control(c.label);
        EXPECT_EQ(label.text(), c.caption);
        EXPECT_DOUBLE_EQ(label.top(), 2 * item * unit);
        EXPECT_DOUBLE_EQ(label.left(), 0.05 * menu.width());
        EXPECT_DOUBLE_EQ(label.height(), 2 * unit);
        EXPECT_DOUBLE_EQ(label.font().size, 0.06 * unit);
        EXPECT_EQ(label.foreColour(), kText);
        ++item;
    }
    EXPECT_EQ(menu.selection(), 1);
    EXPECT_EQ(moveSounds, 1) << "the menu's first refresh plays the move sound";
}

// On a turned screen the menu is narrow for the size its height gives: each text shrinks to
// fit its row instead of being cut.
TEST_F(MenuTest, OnATurnedScreenEveryItemFitsItsRow) {
    // Measured widths grow with the font size, so shrinking a font makes its text fit; Rotate=90
    // makes the menu taller than it is wide.
    measurer.scaleWithFontSize();
    MenuParts& frontEnd = startMenus("[Arvello]\r\nxres=1024\r\nyres=768\r\nRotate=90\r\n");
    openMenu();
    const MenuForm& menu = frontEnd.menu;
    ASSERT_TRUE(menu.active());
    ASSERT_LT(menu.width(), menu.height());
    for (const char* name : kLabels) {
        SCOPED_TRACE(name);
        const ui::Control& label = menu.control(name);
        // Each caption fits its label at the font it was given, and no font exceeds 0.06 of a
        // sixteenth of the menu's height, the size the layout rule gives.
        EXPECT_LE(measurer.measureText(label.font(), label.text()).width, label.width());
        EXPECT_LE(label.font().size, 0.06 * menu.height() / 16);
    }
    EXPECT_LT(menu.control("lblGL").font().size, 0.06 * menu.height() / 16)
        << "the longest item shrinks";
}

TEST_F(MenuTest, UpAndDownWrapBetweenFontSizeAndExit) {
    MenuParts& frontEnd = startMenus();
    openMenu();
    const int soundsAtOpen = moveSounds;
    struct Case {
        int key;
        int selection;
    };
    // Up from item 1 wraps to item 7, and Down from item 7 wraps to item 1; 'A' changes nothing,
    // so four moves play four move sounds.
    const Case cases[] = {{kUp, 7}, {kDown, 1}, {kDown, 2}, {kUp, 1}, {'A', 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        tap(c.key);
        EXPECT_EQ(frontEnd.menu.selection(), c.selection);
    }
    EXPECT_EQ(moveSounds - soundsAtOpen, 4) << "other keys do nothing";
}

TEST_F(MenuTest, SelectedItemFlashesOrStaysSteadyWithoutPulse) {
    struct Case {
        bool pulse;
        std::vector<ui::Colour> ticks;
    };
    // Without pulse, the selected item turns the highlight colour and stays that way; with pulse,
    // it steps through 32, 64 and 128, as the list pulse does.
    const Case cases[] = {
        {false, {kHighlight, kHighlight, kHighlight}},
        {true, {32, 64, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pulse);
        MenuParts& frontEnd = startMenus("", c.pulse);
        openMenu();
        const MenuForm& menu = frontEnd.menu;
        // Nothing changes in the first 149 ms, and each further 150 ms shows one more step.
        runFor(149);
        EXPECT_EQ(menu.control("lblFs").foreColour(), kText) << "nothing before the first tick";
        for (ui::Colour colour : c.ticks) {
            runFor(150);
            EXPECT_EQ(menu.control("lblFs").foreColour(), colour);
        }
        // Only the selected item flashes, and moving on restores the old item's text colour.
        EXPECT_EQ(menu.control("lblGL").foreColour(), kText);
        tap(kDown);
        EXPECT_EQ(menu.control("lblFs").foreColour(), kText) << "refreshMenu restores it";
    }
}

TEST_F(MenuTest, MenuStyleChoosesTintedBackdropOrOpacity) {
    struct Case {
        const char* settings;
        ui::Colour back;
        std::vector<std::string> effectCalls;
        int opacity;
    };
    // MenuStyle=2 tints a backdrop with the scheme's back colour, except that back colours
    // 16777215 and 0 tint with kText instead; MenuStyle=3 sets the opacity to kMenuAlpha with no
    // tint, and with no style the menu stays opaque at 255.
    const Case cases[] = {
        {"[Arvello]\r\nMenuStyle=2\r\n",
         test::kBack,
         {"tintBackdrop frmMenu " + std::to_string(test::kBack)},
         255},
        {"[Arvello]\r\nMenuStyle=2\r\n",
         16777215,
         {"tintBackdrop frmMenu " + std::to_string(kText)},
         255},
        {"[Arvello]\r\nMenuStyle=2\r\n", 0, {"tintBackdrop frmMenu " + std::to_string(kText)}, 255},
        {"[Arvello]\r\nMenuStyle=3\r\n", test::kBack, {}, test::kMenuAlpha},
        {"", test::kBack, {}, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + std::to_string(c.back));
        MenuParts& frontEnd = startMenus(c.settings, false, c.back);
        openMenu();
        // Only the effect calls made in the first 10 ms after opening are compared.
        const std::size_t callsBefore = effects.calls().size();
        runFor(10);
        const std::vector<std::string> calls(effects.calls().begin() +
                                                 static_cast<std::ptrdiff_t>(callsBefore),
                                             effects.calls().end());
        EXPECT_EQ(calls, c.effectCalls);
        EXPECT_EQ(frontEnd.menu.opacity(), c.opacity);
        // A picture is set exactly when a tint was made.
        EXPECT_EQ(frontEnd.menu.picture() != nullptr, !c.effectCalls.empty());
    }
}

TEST_F(MenuTest, ExitItemExitKeyClickAndLostFocusCloseTheMenu) {
    // Another form of the program, which takes the focus from the menu.
    ui::Form otherForm(desktop, "Info");
    struct Case {
        const char* how;
        std::function<void(MenuParts&)> close;
    };
    // Every way closes the menu without making the loop quit; the Exit item is reached with Up,
    // which wraps from item 1 to item 7.
    const Case cases[] = {
        {"exit key", [this](MenuParts&) { tap(kEsc); }},
        {"Exit item",
         [this](MenuParts&) {
             tap(kUp);
             tap(kSelect);
         }},
        {"click",
         [this](MenuParts& f) {
             desktop.mouseOn(f.menu.control("lblEx"), ui::MouseAction::Click, ui::MouseButton::Left,
                             0);
         }},
        {"lost focus",
         [&otherForm](MenuParts&) {
             otherForm.show();
             otherForm.setFocus();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        MenuParts& frontEnd = startMenus();
        openMenu();
        ASSERT_TRUE(frontEnd.menu.active());
        c.close(frontEnd);
        EXPECT_FALSE(frontEnd.menu.loaded());
        EXPECT_FALSE(loop.quitting());
    }
}

TEST_F(MenuTest, LeavingAnOptionScreenShowsTheMenuAgainAtFontSize) {
    struct Case {
        int item;
        const char* screen;
        const char* hook;
    };
    // Items 1, 2, 5 and 6 open their screen through the matching hook, with one command sound, and
    // the menu is unloaded; Esc on the screen unloads it and reopens the menu at item 1, whichever
    // item opened it.
    const Case cases[] = {{1, "frmFont", "openFontSize"},
                          {2, "frmGL", "openGenerate"},
                          {5, "frmSS", "openScreensaver"},
                          {6, "frmSkin", "openSkins"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        MenuParts& frontEnd = startMenus();
        openMenuAt(c.item);
        const int soundsBefore = commandSounds;
        tap(kSelect);
        const ui::Form* screen = desktop.findForm(c.screen);
        ASSERT_TRUE(screen && screen->active());
        EXPECT_EQ(frontEnd.asked, std::vector<std::string>{c.hook});
        EXPECT_FALSE(frontEnd.menu.loaded()) << "the screen closes the menu";
        EXPECT_EQ(commandSounds - soundsBefore, 1);
        tap(kEsc);
        EXPECT_FALSE(screen->loaded());
        EXPECT_TRUE(frontEnd.menu.active());
        EXPECT_EQ(frontEnd.menu.selection(), 1);
    }
}

TEST_F(MenuTest, ClickOnAnItemChoosesIt) {
    MenuParts& frontEnd = startMenus();
    openMenu();
    // A click on ReDefine Keys opens the keys form and unloads the menu.
    desktop.mouseOn(frontEnd.menu.control("lblRK"), ui::MouseAction::Click, ui::MouseButton::Left,
                    0);
    EXPECT_TRUE(frontEnd.keysForm.active());
    EXPECT_FALSE(frontEnd.menu.loaded());
}

TEST_F(MenuTest, JoystickActsOncePerPushWhileTheMenuIsActive) {
    MenuParts& frontEnd = startMenus("[Joystick]\r\nb0=select\r\nb1=Exit\r\n");
    openMenu();
    const MenuForm& menu = frontEnd.menu;
    // A push holds the stick's y for `hold` ms with x at 32767, then sets y back to 32767 with no
    // buttons for 100 ms before the next push.
    const auto push = [this](int y, std::uint32_t buttons, ui::Milliseconds hold) {
        joystick.setState({true, 32767, y, buttons});
        runFor(hold);
        joystick.setState({true, 32767, 32767, 0});
        runFor(100);
    };
    // Even when held for 500 ms, y at 65535 moves down only one item, from 1 to 2.
    push(65535, 0, 500);
    EXPECT_EQ(menu.selection(), 2) << "a held stick moves one item";
    // y at 0 moves up, from 2 to 1 and then, with a wrap, to 7.
    push(0, 0, 60);
    push(0, 0, 60);
    EXPECT_EQ(menu.selection(), 7);
    // Button 1 is bound to Exit by the [Joystick] section above; after reopening, button 0, bound
    // to select, chooses item 2.
    push(32767, 1u << 1, 60);
    EXPECT_FALSE(menu.loaded()) << "the button bound to Exit closes the menu";
    EXPECT_TRUE(frontEnd.main.active());

    openMenu();
    push(65535, 0, 60);
    push(32767, 1u << 0, 60);
    EXPECT_TRUE(frontEnd.generateForm.active());
}

} // namespace
} // namespace arv::frontend
