// The idle countdown `timScr` and `RunScr`, which runs the artwork screensaver and waits.
#pragma once

namespace arv::frontend {

class FrontEnd;

// One tick of `timScr`: counts `idleCountdown` down and starts the screensaver at 0.
// A countdown of -1 never moves.
void idleTick(FrontEnd& frontEnd);

// Runs AppDir\default.scr /s and waits; afterwards the countdown starts afresh. When the
// screensaver cannot be started the browser stays blocked until it next gets the focus.
void RunScr(FrontEnd& frontEnd);

} // namespace arv::frontend
