// The browser's page of games around the highlighted row: text labels or thumbnail cells,
// the highlight pulse, the launch blink, the path label and the navigation arrows.
#pragma once

#include <string_view>

namespace arv::frontend {

class FrontEnd;

inline constexpr int kArrowCount = 5;

struct ListPage {
    int slotCount = 0;
    // Slot k shows row currentRow - highlightSlot + k.
    int highlightSlot = 0;
    int pulseStep = 0;
};

// "list" and "" draw text labels; the other styles a picture list.
bool isTextList(std::string_view listStyle);

// Rebuilds the page for the skin's list style; slots are built here, never per scroll step.
void SetListSize(FrontEnd& frontEnd);
void SetListSize2(FrontEnd& frontEnd);
void DelList(FrontEnd& frontEnd);
void DelList2(FrontEnd& frontEnd);
// Shows the rows around currentRow in the slots.
void RefreshList(FrontEnd& frontEnd);
void makeVis(FrontEnd& frontEnd);
void MoveNav(FrontEnd& frontEnd);
// The ticks of `timhigh` (pulse) and `timhigh2` (blink and "Loading" dots).
void pulseHighlightTick(FrontEnd& frontEnd);
void launchBlinkTick(FrontEnd& frontEnd);

} // namespace arv::frontend
