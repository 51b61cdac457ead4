// Leaving the front end: the machine is put back as it was found.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Saves [BookKeeping], gives the desktop its display mode back, shows the taskbar and ends
// the program.
void exitFrontEnd(FrontEnd& frontEnd);

} // namespace arv::frontend
