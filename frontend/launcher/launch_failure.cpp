// Telling a failed start and an emulator that gave up at once from a game that was played.
#include "frontend/launcher/launch_failure.h"

#include <chrono>

namespace arv::frontend {

namespace {

// An error status after a longer run is taken as the way the game was ended, not as a failure
// the player has to be told about.
constexpr std::chrono::milliseconds kQuickExit{2000};

} // namespace

std::optional<std::string> launchFailureText(std::string_view program, const RunResult& result) {
    if (!result.started) {
        return "Could not start " + std::string(program) + ": " + result.reason;
    }
    // A game the player ended by holding the exit key was not a failure, however it ended.
    if (result.exitCode != 0 && !result.stopped && result.runTime <= kQuickExit) {
        return std::string(program) + " ended with an error (status " +
               std::to_string(result.exitCode) + ")";
    }
    return std::nullopt;
}

} // namespace arv::frontend
