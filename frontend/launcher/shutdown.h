// `shutdownSystem` and the display switcher's key chords `startTv` and `startMonitor`.
#pragma once

#include <cstdint>
#include <string>

#include "platform/key_chords.h"
#include "platform/power.h"

namespace arv::frontend {

struct ShutdownError {
    std::uint32_t code = 0;
    std::string source;
    std::string description;
};

// Asks the system to power off: true when it accepted. False with `error` holding the code,
// source and description of the step that failed.
bool shutdownSystem(PowerService& power, ShutdownError& error);

// Ctrl+Alt+A: the display switcher changes to the television.
void startTv(KeyChordSender& chords);
// Ctrl+Alt+D: back to the monitor.
void startMonitor(KeyChordSender& chords);

} // namespace arv::frontend
