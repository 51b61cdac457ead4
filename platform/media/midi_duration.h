// The playing time of a Standard MIDI File, from its events and tempo changes, without a
// synthesiser.
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/clock.h"

namespace arv::media {

// True when the bytes start like a MIDI file, so the caller knows which reader to use.
bool looksLikeMidi(std::string_view bytes);

// The time of the last event, with every tempo change applied; nullopt when the file is
// truncated or malformed.
std::optional<ui::Milliseconds> midiDuration(std::string_view bytes);

} // namespace arv::media
