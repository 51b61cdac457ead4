// The browser's page of games around the highlighted row: text labels or thumbnail cells,
// the highlight pulse, the launch blink, the path label and the navigation arrows.
#pragma once

#include <functional>
#include <string_view>

#include "common/call_hook.h"
#include "frontend/presentation/favourite_marks.h"
#include "frontend/presentation/list_page_hooks.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class Artwork;
class MainForm;
class Selection;
struct Settings;
struct SkinLayout;
struct SkinScheme;

// "list" and "" draw text labels; the other styles a picture list.
bool isTextList(std::string_view listStyle);

class ListPage final {
public:
    struct Collaborators {
        Artwork& artwork;
        ListPageHooks& hooks;
        ui::EventLoop& loop;
        MainForm& main;
        const Selection& selection;
        Settings& settings;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
    };

    explicit ListPage(const Collaborators& with);

    int slotCount = 0;
    // Slot k shows the row highlightSlot - k above the highlighted one.
    int highlightSlot = 0;
    int pulseStep = 0;

    // Rebuilds the page for the skin's list style; slots are built here, never per scroll step.
    void SetListSize();
    void SetListSize2();
    void DelList();
    void DelList2();
    // Shows the rows around the highlighted row in the slots.
    void RefreshList();
    // The hidden row list `List1` highlights the row; answers the row it took, -1 for one it
    // does not have.
    int placeHighlight(int row);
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

    Artwork& m_artwork;
    ListPageHooks& m_hooks;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    const Selection& m_selection;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
    SkinScheme& m_skinScheme;
    FavouriteMarks m_favouriteMarks;
};

} // namespace arv::frontend
