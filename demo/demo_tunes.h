// The demo's two holiday tunes, composed for the demo and written as standard MIDI files under
// the names the front end copies them from.
#pragma once

#include <string>

namespace arv::demo {

// Writes decryption.enc (the December tune) and encryption.dec (the October one) into
// `appDir`. False with `error` when a file failed.
bool writeHolidayTunes(const std::string& appDir, std::string* error);

} // namespace arv::demo
