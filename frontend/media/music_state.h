// The music state the front end keeps for the whole run: the playlist and where it is.
#pragma once

#include <string>

namespace arv::frontend {

struct MusicState {
    // The playlist's entries joined by "|" with the first once more at the end; "" before
    // the first load.
    std::string playlist;
    int trackIndex = 0;
    int trackCount = 0;
};

} // namespace arv::frontend
