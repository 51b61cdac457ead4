// The state one generate run shares between its listing parsers.
#pragma once

#include <string>
#include <string_view>

#include "generator/category_files.h"
#include "generator/listed_game.h"
#include "generator/pending_list.h"
#include "generator/run_display.h"
#include "platform/file_system.h"

namespace arv::generator {

struct RunContext {
    RunContext(FileSystem& fs, std::string generatorFolder, RunDisplay& display);

    // Shows "Parsing <emulator> Dat File" and opens the emulator's category file.
    CategoryFile beginListing(std::string_view emulator);
    // Completes the game's record, adds it to the pending list and shows it.
    void addGame(ListedGame game, std::string_view emulator, CategoryFile categories,
                 double progress);

    FileSystem& fs;
    std::string generatorFolder;
    RunDisplay& display;
    CategoryFiles categories;
    PendingList pending;
};

} // namespace arv::generator
