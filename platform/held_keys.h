// Which keys are down right now, whichever program has the keyboard: a player can hold a key
// to take the cabinet back from a program that has stopped answering.
#pragma once

namespace arv {

class HeldKeys {
public:
    virtual ~HeldKeys() = default;
    // Whether the key of this desktop virtual-key code is held down.
    virtual bool isHeld(int keyCode) = 0;
};

} // namespace arv
