// 3dPlugin.ini: the rules that pick an alternative cabinet model for a game.
#include "frontend/previews/cabinet_rules.h"
#include "fuzz/fuzz_input.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fixed game with each of these fields filled, so rules that test them have values to
    // compare.
    GameRecord game;
    game.romName = "pacman";
    game.description = "Pac-Man (Midway)";
    game.year = "1980";
    game.manufacturer = "Namco";
    game.cloneOf = "puckman";
    game.emulator = "MAME";
    game.category = "Maze";
    // FindAltCabs runs twice: once with every model accepted, and once with only models whose
    // names have an odd length. This way both the accepting and the rejecting outcome of the check
    // are reached.
    const auto everyModel = [](std::string_view) { return true; };
    const auto oddModels = [](std::string_view model) { return model.size() % 2 == 1; };
    const std::string_view text = fuzz::textOf(data, size);
    frontend::FindAltCabs(text, game, everyModel);
    frontend::FindAltCabs(text, game, oddModels);
    frontend::FindCab(text, game);
    return 0;
}
