// Key chords synthesised on the X server with the XTest extension, so a hot-key listener
// (such as a display switcher) sees them as typed keys.
#pragma once

#include <vector>

#include "platform/key_chords.h"

namespace arv::sdl {

class XTestKeyChords final : public KeyChordSender {
public:
    // Sends nothing without an X display or without XTest: nothing is known to listen then.
    void sendChord(const std::vector<int>& keyCodes) override;
};

} // namespace arv::sdl
