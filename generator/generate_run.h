// The generate run: MAME's listing, then every list file in dats\, then the master list.
#pragma once

#include <string>
#include <vector>

#include "generator/mame_listings.h"
#include "generator/run_context.h"
#include "generator/run_display.h"
#include "generator/xml_stream.h"
#include "platform/file_system.h"
#include "shared/shell_and_wait.h"

namespace arv::generator {

struct GeneratorServices {
    FileSystem& fs;
    ProcessRunner& runner;
    XmlParserFactory makeXmlParser;
    std::string generatorFolder; // the program's own folder, with a trailing separator
    std::string searchPath;      // where a bare program name is looked for, as PATH
};

enum class RunOutcome {
    Written,            // masterlist.lst holds MAME's games and the list files'
    WrittenWithoutMame, // MAME is not configured or not installed: the list files' games
    Kept,               // masterlist.lst was left as it was
};

// Runs MAME for its listing and parses it, in the ClrMamePro or the XML form MAME gives.
// Absent or Failed with `problem` when no listing could be obtained, read, or held a game.
MameOutcome GetMameData(const GeneratorServices& services, RunContext& run, std::string* problem);

// One whole run from an empty pending list. Without a MAME the list is made from the other
// list files alone. When MAME is there but fails, or the list cannot be written, the old
// masterlist.lst stays: a list without MAME's games would take them away from the front
// end. `message` says why MAME's games are missing or why the list was kept; `notes` say
// which list files and games were left out, which the final status text also tells.
// `summary` says, after a list was written, how many games it holds and where they came from.
RunOutcome generateList(const GeneratorServices& services, RunDisplay& display,
                        std::string* message, std::vector<std::string>* notes = nullptr,
                        std::string* summary = nullptr);

} // namespace arv::generator
