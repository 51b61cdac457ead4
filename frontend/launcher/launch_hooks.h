// What the launcher tells the parts above it. An empty hook does nothing.
#pragma once

#include <chrono>
#include <functional>

#include "shared/game_record.h"

namespace arv::frontend {

struct LaunchHooks {
    // Runs after a launch that went well, once the emulator has ended, with the row launched
    // and how long the emulator ran.
    std::function<void(const GameRecord& row, std::chrono::milliseconds runTime)> afterGamePlayed;
};

} // namespace arv::frontend
