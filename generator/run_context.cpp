// Every listing, whatever its format, ends in the same record rules and the same list.
#include "generator/run_context.h"

#include "generator/generator_paths.h"
#include "generator/listing_values.h"
#include "generator/record_builder.h"

namespace arv::generator {

// `categories` is built from `generatorFolder` after that member has been set, which relies on
// generatorFolder being declared before categories.
RunContext::RunContext(FileSystem& fileSystem, std::string folder, RunDisplay& runDisplay)
    : fs(fileSystem), generatorFolder(std::move(folder)), display(runDisplay),
      categories(fileSystem, catversFolder(generatorFolder)) {}

std::optional<CategoryFile> RunContext::beginListing(std::string_view emulator,
                                                     std::string_view listingName) {
    // An empty refusal means the emulator is accepted; an unnamed listing appears in the note as
    // "a list".
    if (const std::string refusal = emulatorRefusal(emulator); !refusal.empty()) {
        note("Skipped " + std::string(listingName.empty() ? "a list" : listingName) + ": " +
             refusal);
        return std::nullopt;
    }
    const std::string text = "Parsing " + std::string(emulator) + " Dat File";
    display.setCaption(text);
    display.setStatus(text);
    return categories.open(emulator);
}

void RunContext::addGame(ListedGame game, std::string_view emulator, CategoryFile categoryFile,
                         double progress) {
    // Checked before the category lookup, which would give the set a placeholder entry.
    if (!isWritableSetName(game.romName)) {
        ++unwritableSetNames;
        return;
    }
    addRecord(buildGameRecord(std::move(game), emulator, categoryFile), progress);
}

// Checked here as well because records from parsers such as the pinball list arrive directly,
// without addGame.
void RunContext::addRecord(GameRecord record, double progress) {
    if (!isWritableSetName(record.romName)) {
        ++unwritableSetNames;
        return;
    }
    // Separators are replaced before the record is joined into the pending item, whose fields are
    // divided by "|" and "^".
    replaceFieldSeparators(record);
    pending.add(record);
    display.showGame(record, progress);
}

void RunContext::note(std::string text) {
    display.setStatus(text);
    m_notes.push_back(std::move(text));
}

// Returns a copy, so m_notes is unchanged and repeated calls give the same list. The count note is
// appended last, and only when at least one game was left out.
std::vector<std::string> RunContext::runNotes() const {
    std::vector<std::string> notes = m_notes;
    if (unwritableSetNames > 0) {
        notes.push_back("Games left out for a set name holding \"|\" or \"^\" or beginning with "
                        "\"-\": " +
                        std::to_string(unwritableSetNames));
    }
    return notes;
}

} // namespace arv::generator
