// The browser's page of games around the highlighted row: text labels or thumbnail cells,
// the highlight pulse, the launch blink, the path label and the navigation arrows.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/call_hook.h"
#include "frontend/presentation/favourite_marks.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class MainForm;
struct Settings;
struct SkinLayout;
struct SkinScheme;

// "list" and "" draw text labels; the other styles a picture list.
bool isTextList(std::string_view listStyle);

class ListPage final {
public:
    struct Collaborators {
        ui::EventLoop& loop;
        MainForm& main;
        Settings& settings;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
    };

    explicit ListPage(const Collaborators& with);

    // Runs whenever the page's slots are built anew, so their clicks can be wired.
    std::function<void()> afterSlotsBuilt;
    // Whether the game in a row of the shown directory is a favourite; asked only while the
    // history directories are on, and then every slot shows its mark.
    std::function<bool(int row)> isFavourite;
    // Fills a picture list's slots with the pictures of the style's thumbnail folder.
    std::function<void(const std::string& folder)> shootScreens;

    int slotCount = 0;
    // Slot k shows row currentRow - highlightSlot + k.
    int highlightSlot = 0;
    int pulseStep = 0;

    // Rebuilds the page for the skin's list style; slots are built here, never per scroll step.
    void SetListSize();
    void SetListSize2();
    void DelList();
    void DelList2();
    // Shows the rows around currentRow in the slots.
    void RefreshList();
    void makeVis();
    void MoveNav();
    // The ticks of `timhigh` (pulse) and `timhigh2` (blink and "Loading" dots).
    void pulseHighlightTick();
    void launchBlinkTick();

private:
    void setHighlightColour(ui::Colour colour);
    void showRows();
    void showFavouriteMarks(std::string_view slots);
    void buildTextList();
    void stackLabels(double columns);

    ui::EventLoop& m_loop;
    MainForm& m_main;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
    SkinScheme& m_skinScheme;
    FavouriteMarks m_favouriteMarks;
};

} // namespace arv::frontend
