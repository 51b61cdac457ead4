// The play-history file: an entry per game, read, written and read again unchanged.
#include <chrono>

#include "frontend/history/play_history.h"
#include "fuzz/fuzz_input.h"

using namespace arv::frontend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayHistory history = PlayHistory::parse(arv::fuzz::textOf(data, size));
    const std::string written = history.text();
    if (PlayHistory::parse(written).text() != written) {
        __builtin_trap();
    }
    history.countLaunch("MAME", "pacman", arv::LocalTime{}, std::chrono::milliseconds(1500));
    history.toggleFavourite("MAME", "galaga");
    PlayHistory::parse(history.text());
    return 0;
}
