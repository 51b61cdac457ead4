// The browser's keys: the key-down table with the functions of the shift key, and the
// key-up that ends every repeat and notes the position for saving.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Key events of form `Main`; `shiftMask` holds the Shift, Ctrl and Alt bits of the event.
void browserKeyDown(FrontEnd& frontEnd, int keyCode, int shiftMask);
void browserKeyUp(FrontEnd& frontEnd, int keyCode, int shiftMask);

// The idle countdown starts over: `timScr` runs and counts the whole delay again.
void restartIdleCountdown(FrontEnd& frontEnd);
// Starts the screensaver at once: one tick of the idle countdown from 1.
void startScreensaverNow(FrontEnd& frontEnd);
// Notes the highlighted position for the settings file.
void notePosition(FrontEnd& frontEnd);

} // namespace arv::frontend
