// The display switcher's key chords `startTv` and `startMonitor`.
#pragma once

#include "platform/key_chords.h"

namespace arv::frontend {

// Ctrl+Alt+A: the display switcher changes to the television.
void startTv(KeyChordSender& chords);
// Ctrl+Alt+D: back to the monitor.
void startMonitor(KeyChordSender& chords);

} // namespace arv::frontend
