// The alternative cabinet models of 3dPlugin.ini, for games without a model of their own:
// rule lines "model:field=pattern;field=pattern;field=pattern" read from the top, the first
// whose model exists and whose three conditions hold winning, and a "default=model" line that
// ends the rules and is used when none won.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shared/game_record.h"

namespace arv::frontend {

// Whether a model file of this name is in the models folder.
using ModelExists = std::function<bool(std::string_view model)>;

// The model 3dPlugin.ini gives the game, or nullopt. A rule whose model exists but whose
// conditions cannot be read ends the search without a model.
std::optional<std::string> FindAltCabs(std::string_view pluginText, const GameRecord& game,
                                       const ModelExists& modelExists);

// One condition "field=pattern" tested against the game without regard to case: "*text*"
// (any pattern ending in a star: its first and last characters dropped) contains, "*text"
// begins with, anything else is equal. Nullopt when the condition has no "=" or its field
// number is not 0..13.
std::optional<bool> FindCab(std::string_view condition, const GameRecord& game);

} // namespace arv::frontend
