// Pinball tables have no category file and no driver details: their records are complete
// from the line alone.
#include "generator/pinball_list.h"

#include <string>
#include <vector>

#include "generator/record_builder.h"
#include "shared/record_line.h"

namespace arv::generator {

namespace {

constexpr std::string_view kEmulator = "VisualPinball";
constexpr std::string_view kNotAvailable = "na";

// Splits on every backslash and cleans each piece. "a\b\" gives three fields, the last empty; a
// line with no backslash gives one field.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    while (true) {
        const auto end = line.find('\\');
        fields.push_back(cleanRecordLine(line.substr(0, end)));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

// Lines with fewer fields than the kind needs count the missing ones as empty.
std::string fieldOf(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

// The name joins the first two fields with a space when the second is non-empty: "Table" and "Pro"
// give "Table Pro". cloneOf keeps the first field alone, so tables that share it share a parent.
GameRecord tableRecord(const std::vector<std::string>& fields) {
    GameRecord record;
    const std::string table = fieldOf(fields, 0);
    const std::string secondPart = fieldOf(fields, 1);
    record.romName = secondPart.empty() ? table : table + " " + secondPart;
    record.description = record.romName;
    record.year = fieldOf(fields, 4);
    record.manufacturer = fieldOf(fields, 5);
    record.cloneOf = table;
    record.emulator = kEmulator;
    // Only a kind of exactly "Historic" gives the simulation category; any other kind, including a
    // missing one, counts as original.
    record.category =
        fieldOf(fields, 6) == "Historic" ? "Pinball \\ Simulation" : "Pinball \\ Original";
    record.verAdded = kNoVersion;
    record.driverStatus = kNotAvailable;
    record.video = kNotAvailable;
    record.input = kNotAvailable;
    record.driverSource = kNotAvailable;
    return record;
}

} // namespace

void getlistinfoVP(RunContext& run, ListingReader& listing) {
    run.display.setCaption("Parsing " + std::string(kEmulator) + " Dat File");
    std::string line;
    while (listing.next(line)) {
        // Empty lines are skipped; records whose names cannot be written are still dropped inside
        // addRecord.
        if (line.empty()) {
            continue;
        }
        run.addRecord(tableRecord(splitFields(line)), listing.progress());
    }
}

} // namespace arv::generator
