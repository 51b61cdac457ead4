// Every listing, whatever its format, ends in the same record rules and the same list.
#include "generator/run_context.h"

#include "generator/generator_paths.h"
#include "generator/record_builder.h"

namespace arv::generator {

RunContext::RunContext(FileSystem& fileSystem, std::string folder, RunDisplay& runDisplay)
    : fs(fileSystem), generatorFolder(std::move(folder)), display(runDisplay),
      categories(fileSystem, catversFolder(generatorFolder)) {}

CategoryFile RunContext::beginListing(std::string_view emulator) {
    const std::string text = "Parsing " + std::string(emulator) + " Dat File";
    display.setCaption(text);
    display.setStatus(text);
    return categories.open(emulator);
}

void RunContext::addGame(ListedGame game, std::string_view emulator, CategoryFile categoryFile,
                         double progress) {
    const GameRecord record = buildGameRecord(std::move(game), emulator, categoryFile);
    pending.add(record);
    display.showGame(record, progress);
}

} // namespace arv::generator
