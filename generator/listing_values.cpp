// The rules are on the names as the front end will read them back.
#include "generator/listing_values.h"

#include <algorithm>

#include "common/paths.h"
#include "common/text_compare.h"
#include "shared/record_line.h"

namespace arv::generator {

namespace {

constexpr std::string_view kCustomEmulator = "Custom";

bool leavesItsFolder(std::string_view name) {
    return name == ".." || std::any_of(name.begin(), name.end(), isPathSeparator);
}

} // namespace

std::string emulatorRefusal(std::string_view emulator) {
    const std::string quoted = "\"" + std::string(emulator) + "\"";
    // The file-name test runs first, so a name that fails both tests gets the file-name reason.
    if (leavesItsFolder(emulator) || emulator.find('|') != std::string_view::npos) {
        return "the emulator " + quoted + " cannot be a file name";
    }
    // Compared without regard to case, so "custom" or "CUSTOM" is refused just as "Custom" is.
    if (equalsIgnoreCase(emulator, kCustomEmulator)) {
        return "the emulator " + quoted + " is for custom.lst alone";
    }
    return {};
}

bool isWritableSetName(std::string_view romName) {
    if (romName.find_first_of("|^") != std::string_view::npos) {
        return false;
    }
    // Skips the leading characters a list field drops, then looks at the first one kept; a name
    // made only of such characters, or an empty one, is accepted.
    const auto first = std::find_if_not(romName.begin(), romName.end(), isStrippedCharacter);
    return first == romName.end() || *first != '-';
}

void replaceFieldSeparators(GameRecord& record) {
    // Every one of the record's fields is rewritten in place, by index.
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        std::string& value = record.field(index);
        std::replace(value.begin(), value.end(), '|', '/');
    }
}

} // namespace arv::generator
