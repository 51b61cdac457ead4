// The state one generate run shares between its listing parsers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/category_files.h"
#include "generator/listed_game.h"
#include "generator/pending_list.h"
#include "generator/run_display.h"
#include "platform/file_system.h"

namespace arv::generator {

struct RunContext {
    RunContext(FileSystem& fs, std::string generatorFolder, RunDisplay& display);

    // Shows "Parsing <emulator> Dat File" and opens the emulator's category file. Nullopt when
    // a list file may not name that emulator: the listing `listingName` is then skipped, with
    // a note that says why.
    std::optional<CategoryFile> beginListing(std::string_view emulator,
                                             std::string_view listingName = {});
    // Completes the game's record, adds it to the pending list and shows it. A game whose set
    // name cannot be written is left out and counted.
    void addGame(ListedGame game, std::string_view emulator, CategoryFile categories,
                 double progress);
    // Adds a complete record as addGame does.
    void addRecord(GameRecord record, double progress);
    // Shows the note in the status text and keeps it for the end of the run.
    void note(std::string text);
    // The notes of the run, with one for the games left out for their set names.
    std::vector<std::string> runNotes() const;

    FileSystem& fs;
    std::string generatorFolder;
    RunDisplay& display;
    CategoryFiles categories;
    PendingList pending;
    std::size_t unwritableSetNames = 0;

private:
    std::vector<std::string> m_notes;
};

} // namespace arv::generator
