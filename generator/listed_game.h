// One game as a listing gives it, before categories and defaults are added.
#pragma once

#include <optional>
#include <string>

namespace arv::generator {

struct ListedGame {
    std::string romName;
    std::string description;
    std::string year;
    std::string manufacturer;
    std::string cloneOf;
    // The words inside the driver, video and input parentheses; nullopt when the listing
    // has no such entry for the game.
    std::optional<std::string> driver;
    std::optional<std::string> video;
    std::optional<std::string> input;
    std::string driverSource;
};

} // namespace arv::generator
