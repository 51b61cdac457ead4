// The browser form's own events: activation and focus, which start and stop the idle count,
// the joystick and the pulse; the pointer, hidden while the mouse rests; and the path label,
// a click on which changes the directory.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Gives form `Main` and its path label their handlers.
void wireBrowserWindow(FrontEnd& frontEnd);

// The `timkeepfocus` tick.
void keepFocusTick(FrontEnd& frontEnd);

} // namespace arv::frontend
