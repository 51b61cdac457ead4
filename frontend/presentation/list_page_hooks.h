// What the list page asks of the parts above it: the mouse wires the slots it builds, and the
// play history says which rows are favourites. An empty hook does nothing.
#pragma once

#include <functional>

namespace arv::frontend {

struct ListPageHooks {
    // Runs whenever the page's slots are built anew, so their clicks can be wired.
    std::function<void()> afterSlotsBuilt;
    // Whether the game in a row of the shown directory is a favourite; asked only while the
    // history directories are on, and then every slot shows its mark.
    std::function<bool(int row)> isFavourite;
};

} // namespace arv::frontend
