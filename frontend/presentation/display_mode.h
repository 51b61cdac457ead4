// Switching the screen to the front end's own display mode.
#pragma once

#include "platform/ui/display.h"

namespace arv::frontend {

// Asks for width × height at the colour depth and refresh rate; a mode the display refuses
// leaves the screen as it was, and nothing is reported.
void changeDisplayMode(ui::Display& display, double width, double height, double bits,
                       double refresh);

} // namespace arv::frontend
