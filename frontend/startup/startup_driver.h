// The start-up driver: the browser's one-shot timer that reads the settings, lays out the
// screen, loads the lists, restores the last position and hands the screen to the player.
#pragma once

namespace arv::frontend {

class FrontEnd;

void runStartupDriver(FrontEnd& frontEnd);

} // namespace arv::frontend
