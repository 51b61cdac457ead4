// Errors about another program's window we draw in. That program may destroy its window at any
// moment (a dialog closing its preview box); Xlib's own handler would then end the program with
// the raw error. The handler goes in before SDL starts its video, since SDL puts the handler
// it found back when it closes its X connections, and the last errors arrive then.
#pragma once

namespace arv::sdl {

// From now on errors about the watched window are taken as its going; others are handled as
// before.
void catchForeignWindowErrors();
void watchForeignWindow(unsigned long window);
// Whether the watched window has been destroyed.
bool foreignWindowGone();

} // namespace arv::sdl
