// Starting SDL's video subsystem on the X display the environment names.
#pragma once

namespace arv::sdl {

// Starts SDL video, retrying a display that cannot be reached for a moment (a busy or
// resetting X server) before giving up on it; false when SDL video does not start at all.
bool startVideoOnDisplay();

// Whether SDL fell back to a driver that shows nothing (no display) without being asked for
// it by name; the programs are then better off with the headless backend.
bool videoShowsNothingUnasked();

} // namespace arv::sdl
