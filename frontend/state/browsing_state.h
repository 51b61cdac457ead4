// Where the player is: the directory shown, the last one there is, and the modes the browser,
// the launcher and the information panel share.
#pragma once

namespace arv::frontend {

struct BrowsingState {
    int currentDirectory = 0;
    int lastDirectory = -1;
    bool launchBusy = false;
    bool shiftHeld = false;
    int infoPage = 0;
};

} // namespace arv::frontend
