// The settings menu in the whole front end: the browser's configuration key opens it, and its
// rescan runs on the browser the start-up built.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/catalogue/rescan_texts.h"
#include "tests/frontend/menus_fixture.h"

namespace arv::frontend {
namespace {

using test::kSelect;
using test::kTab;
using test::MenuTest;

// The menu's layout and items are its library's tests; here the browser's key opens it.
TEST_F(MenuTest, ConfigKeyOpensTheMenuAtItsFirstItem) {
    FrontEndParts& frontEnd = startMenus();
    tap(kTab);
    const MenuForm& menu = frontEnd.menu;
    ASSERT_TRUE(menu.active());
    EXPECT_EQ(menu.selection(), 1);
    EXPECT_EQ(moveSounds, 1) << "the menu's first refresh plays the move sound";
}

TEST_F(MenuTest, RescanClosesTheMenuBeforeItStarts) {
    writeFile("masterlist.lst",
              "rom|Game 1000|1981|Maker|rom|MAME|Maze|0.30|0|good|raster|joy||\r\n");
    FrontEndParts& frontEnd = startMenus();
    // Notes whether the menu is open when the rescan draws its first progress text.
    struct RescanWatch final : ui::Renderer {
        explicit RescanWatch(const FrontEndParts& watched) : frontEnd(watched) {}
        void present(const ui::Desktop&) override {
            if (!menuOpenDuringRescan && frontEnd.main.statusLabel().text() == kClearingStatus) {
                menuOpenDuringRescan = frontEnd.menu.loaded();
            }
        }
        const FrontEndParts& frontEnd;
        std::optional<bool> menuOpenDuringRescan;
    } watch(frontEnd);
    loop.setRenderer(&watch);
    openMenuAt(3);
    tap(kSelect);
    loop.setRenderer(nullptr);
    EXPECT_EQ(watch.menuOpenDuringRescan, std::optional<bool>(false));
    EXPECT_TRUE(frontEnd.main.active());
    EXPECT_EQ(commandSounds, 1);
}

} // namespace
} // namespace arv::frontend
