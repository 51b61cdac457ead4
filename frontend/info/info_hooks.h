// What the information panel asks of the parts above it. An empty hook does nothing.
#pragma once

#include <functional>
#include <string>

#include "shared/game_record.h"

namespace arv::frontend {

struct InfoHooks {
    // Lines that end the catalogue page: what the play history knows of the game.
    std::function<std::string(const GameRecord& game)> playedText;
};

} // namespace arv::frontend
