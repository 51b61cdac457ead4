// Key presses synthesised for another program, such as a display switcher listening for a
// hot key. The program does not learn whether anything received them.
#pragma once

#include <vector>

namespace arv {

class KeyChordSender {
public:
    virtual ~KeyChordSender() = default;
    // Presses the keys (desktop virtual-key codes) in order and releases them in reverse.
    virtual void sendChord(const std::vector<int>& keyCodes) = 0;
};

} // namespace arv
