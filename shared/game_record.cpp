// Field access by number, for readers and writers that walk the 14 columns in order.
#include "shared/game_record.h"

#include <cassert>

namespace arv {

namespace {

using FieldPointer = std::string GameRecord::*;

constexpr std::array<FieldPointer, GameRecord::kFieldCount> kFields = {
    &GameRecord::romName,      &GameRecord::description, &GameRecord::year,
    &GameRecord::manufacturer, &GameRecord::cloneOf,     &GameRecord::emulator,
    &GameRecord::category,     &GameRecord::verAdded,    &GameRecord::romPathIndex,
    &GameRecord::driverStatus, &GameRecord::video,       &GameRecord::input,
    &GameRecord::driverSource, &GameRecord::spare,
};

} // namespace

std::string& GameRecord::field(std::size_t index) {
    assert(index < kFieldCount);
    return this->*kFields[index];
}

const std::string& GameRecord::field(std::size_t index) const {
    assert(index < kFieldCount);
    return this->*kFields[index];
}

} // namespace arv
