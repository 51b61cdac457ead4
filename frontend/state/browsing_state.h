// Where the player is: the highlighted directory and row, the last directory there is, and
// the modes the browser, the launcher and the information panel share.
#pragma once

#include "frontend/state/selection.h"

namespace arv::frontend {

struct BrowsingState {
    Selection selection;
    int lastDirectory = -1;
    bool launchBusy = false;
    bool shiftHeld = false;
    int infoPage = 0;
};

} // namespace arv::frontend
