// One game: the 14 text fields of a master-list line.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace arv {

struct GameRecord {
    static constexpr std::size_t kFieldCount = 14;

    std::string romName;
    std::string description;
    std::string year;
    std::string manufacturer;
    std::string cloneOf;
    std::string emulator;
    std::string category;
    std::string verAdded;
    std::string romPathIndex;
    std::string driverStatus;
    std::string video;
    std::string input;
    std::string driverSource;
    std::string spare;

    // Field by its number 0..13, in the order above.
    std::string& field(std::size_t index);
    const std::string& field(std::size_t index) const;

    bool isParent() const { return cloneOf == romName; }
    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

} // namespace arv
