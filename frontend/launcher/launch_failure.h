// What the player is told when a game did not really start: the program could not be started,
// or it ended with an error straight away.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/shell_and_wait.h"

namespace arv::frontend {

// "Could not start " + program + ": " + the reason, or, for a program that ended with a
// non-zero status within two seconds, program + " ended with an error (status N)"; nullopt
// for a run that went well or a game that ran for a while.
std::optional<std::string> launchFailureText(std::string_view program, const RunResult& result);

} // namespace arv::frontend
