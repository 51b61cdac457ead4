/*
 * Times how long the exit key stays down across repeated looks; any look that finds it up starts
 * the count over.
 */
#include "frontend/launcher/exit_key_hold.h"

#include <utility>

namespace arv::frontend {

ExitKeyHold::ExitKeyHold(HeldKeys& heldKeys, int exitKey, Now now)
    : m_heldKeys(heldKeys), m_exitKey(exitKey), m_now(std::move(now)) {}

bool ExitKeyHold::heldLongEnough() {
    if (!m_heldKeys.isHeld(m_exitKey)) {
        m_heldSince.reset();
        return false;
    }
    const auto now = m_now();
    // The hold is timed from the first look that finds the key down, not from the press itself.
    if (!m_heldSince) {
        m_heldSince = now;
    }
    return now - *m_heldSince >= kGameStopHold;
}

} // namespace arv::frontend
