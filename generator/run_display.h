// What a generate run shows while it works: the window's labels, caption and progress.
#pragma once

#include <string_view>

#include "shared/game_record.h"

namespace arv::generator {

class RunDisplay {
public:
    virtual ~RunDisplay() = default;
    virtual void setCaption(std::string_view text) = 0;
    virtual void setStatus(std::string_view text) = 0;
    // The game just parsed and the share of its file read so far (0 to 1). Called for every
    // game; the display decides how often it actually draws.
    virtual void showGame(const GameRecord& record, double progress) = 0;
    virtual void hideFileList() = 0;
    virtual void refreshFileList() = 0;
};

} // namespace arv::generator
