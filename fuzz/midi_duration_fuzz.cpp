// The playing time of a MIDI file, from its tracks, events and tempo changes.
#include "fuzz/fuzz_input.h"
#include "platform/media/midi_duration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = arv::fuzz::textOf(data, size);
    arv::media::looksLikeMidi(bytes);
    arv::media::midiDuration(bytes);
    return 0;
}
