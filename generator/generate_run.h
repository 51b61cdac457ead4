// The generate run: MAME's listing, then every list file in dats\, then the master list.
#pragma once

#include <string>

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
};

// Runs MAME for its listing and parses it, in the ClrMamePro or the XML form MAME gives.
// False with `error` when no listing could be obtained or read.
bool GetMameData(const GeneratorServices& services, RunContext& run, std::string* error);

// One whole run from an empty pending list. False with `error`, leaving masterlist.lst as it
// was, when MAME's listing is missing or the list cannot be written: a master list without
// MAME's games would take them away from the front end.
bool generateList(const GeneratorServices& services, RunDisplay& display, std::string* error);

} // namespace arv::generator
