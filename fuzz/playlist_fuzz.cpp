// background.m3u: the skin's music playlist and its entries.
#include "frontend/media/playlist.h"
#include "fuzz/fuzz_input.h"

using namespace arv::frontend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Playlist playlist = parsePlaylist(arv::fuzz::textOf(data, size));
    // Every index below the parsed count must yield an entry; a missing one means parsePlaylist
    // and playlistEntry disagree, and the trap stops the fuzzer.
    for (int index = 0; index < playlist.count; ++index) {
        if (!playlistEntry(playlist.text, index)) {
            __builtin_trap();
        }
    }
    return 0;
}
