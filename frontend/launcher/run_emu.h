// `runEmu`: launching the highlighted game and coming back to the browser afterwards.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Plays the launch sound, builds the emulator's command line, runs the emulator in its
// working folder until it ends, then restores the browser, writes arv_log.txt and restarts
// the music. No step's failure stops the launch.
void runEmu(FrontEnd& frontEnd);

} // namespace arv::frontend
