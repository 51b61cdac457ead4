// Reading and writing the "|" list-file line; no quoting, so a "|" in a value splits it.
#include "shared/record_line.h"

namespace arv {

// Removing these before the split means the CR of a CR LF line end never lands in the last field,
// and quotes around a value vanish rather than being kept as text.
bool isStrippedCharacter(char c) {
    return c == '\n' || c == '\r' || c == '\t' || c == '"';
}

std::string cleanRecordLine(std::string_view line) {
    std::string clean;
    clean.reserve(line.size());
    for (const char c : line) {
        if (!isStrippedCharacter(c)) {
            clean.push_back(c);
        }
    }
    return clean;
}

std::array<std::string_view, GameRecord::kFieldCount> splitRecordFields(std::string_view clean) {
    std::array<std::string_view, GameRecord::kFieldCount> fields;
    std::string_view rest = clean;
    // At most 14 pieces are taken: after a bar in the 14th field the rest of the line is never
    // read, and "a|b" stops at the second piece, leaving fields 2 to 13 as empty views.
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        const auto bar = rest.find('|');
        fields[index] = rest.substr(0, bar);
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 1);
    }
    return fields;
}

GameRecord parseRecordLine(std::string_view line) {
    // The views in `fields` point into `clean`, which lives until this function returns.
    const std::string clean = cleanRecordLine(line);
    const auto fields = splitRecordFields(clean);
    GameRecord record;
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        record.field(index) = fields[index];
    }
    return record;
}

std::string formatRecordLine(const GameRecord& record) {
    std::string line;
    for (std::size_t index = 0; index < GameRecord::kFieldCount; ++index) {
        if (index > 0) {
            line.push_back('|');
        }
        line += record.field(index);
    }
    // Every line ends in CR LF, whatever system writes it.
    line += "\r\n";
    return line;
}

} // namespace arv
