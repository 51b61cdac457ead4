// The way out of a game that never ends: the exit key held down for a few seconds while it
// runs, whichever program has the keyboard.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/held_keys.h"

namespace arv::frontend {

// Long enough that a player who quits a game with the exit key, as emulators expect, has let
// go well before.
inline constexpr std::chrono::seconds kGameStopHold{3};

class ExitKeyHold final {
public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;

    ExitKeyHold(HeldKeys& heldKeys, int exitKey, Now now = std::chrono::steady_clock::now);

    // Looks at the key again: true once it has stayed down, at every look, for kGameStopHold.
    bool heldLongEnough();

private:
    HeldKeys& m_heldKeys;
    int m_exitKey;
    Now m_now;
    std::optional<std::chrono::steady_clock::time_point> m_heldSince;
};

} // namespace arv::frontend
