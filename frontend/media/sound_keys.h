// The sound keys of the browser while the shift key is held: volume up and down and sound on
// and off, each shown in the status label.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Volume steps of 100 between -3000 and 0; the first press of a holding starts from the
// effects player's volume, later presses from the number shown. Music plays 200 below.
void UpVolume(FrontEnd& frontEnd);
void DownVolume(FrontEnd& frontEnd);
// Mutes or unmutes all sound, shows "Sound ON" or "Sound OFF" for a moment.
void toggleSound(FrontEnd& frontEnd);

} // namespace arv::frontend
