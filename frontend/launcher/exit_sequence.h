// Leaving the front end: the exit sound, then the machine is put back as it was found.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Where the exit came from: the key stops the browser's keys while the sound plays, the
// joystick leaves them on.
enum class ExitSource { Key, Joystick };

// The exit action: silences the music, plays end.mp3 to its end unless muted, then runs
// exitFrontEnd.
void exitWithSound(FrontEnd& frontEnd, ExitSource source);

// Saves [BookKeeping], stops the previews, switches the display switcher back to the
// monitor, gives the desktop its display mode back, powers off when ShutDownOnExit is set,
// shows the taskbar and ends the program. A refused power-off is shown in a message box and
// the program still ends.
void exitFrontEnd(FrontEnd& frontEnd);

} // namespace arv::frontend
