// `shutdownSystem`: powering the machine off.
#pragma once

#include <cstdint>
#include <string>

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

} // namespace arv::frontend
