// The rules every listing shares once its own parser has found the game's values.
#include "generator/record_builder.h"

#include <optional>
#include <string>

#include "shared/record_line.h"

namespace arv::generator {

namespace {

constexpr std::string_view kNotAvailable = "na";
// What cleanRecordLine takes out of a value.
constexpr const char* kStripped = "\t\n\r\"";
// Written in two pieces so the compiler does not read a trigraph in it.
constexpr std::string_view kPlaceholderCategory = "????"
                                                  "/????";

void lookUpCategory(GameRecord& record, CategoryFile categories) {
    if (categories.existed) {
        record.category = categories.profile->read("Category", record.romName, kNoCategory);
        record.verAdded = categories.profile->read("VerAdded", record.romName, kNoVersion);
        return;
    }
    // A set without a name gets no line: the record is never written and the key would be
    // empty.
    if (!record.romName.empty()) {
        categories.profile->write("Category", record.romName, kPlaceholderCategory);
        categories.profile->write("VerAdded", record.romName, kNoVersion);
    }
}

std::string orNotAvailable(std::optional<std::string>& text) {
    return text ? std::move(*text) : std::string(kNotAvailable);
}

// Most values hold nothing to strip and keep their string.
void cleanFields(GameRecord& record) {
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        std::string& value = record.field(index);
        if (value.find_first_of(kStripped) != std::string::npos) {
            value = cleanRecordLine(value);
        }
    }
}

} // namespace

GameRecord buildGameRecord(ListedGame game, std::string_view emulator, CategoryFile categories) {
    GameRecord record;
    record.romName = std::move(game.romName);
    record.description = std::move(game.description);
    record.year = game.year.empty() ? std::string(kNoYear) : std::move(game.year);
    record.manufacturer = std::move(game.manufacturer);
    record.cloneOf = game.cloneOf.empty() ? record.romName : std::move(game.cloneOf);
    record.emulator = emulator;
    lookUpCategory(record, categories);
    record.driverStatus = orNotAvailable(game.driver);
    record.video = orNotAvailable(game.video);
    record.input = orNotAvailable(game.input);
    record.driverSource = std::move(game.driverSource);
    cleanFields(record);
    return record;
}

} // namespace arv::generator
