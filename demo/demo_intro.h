// The demo skin's intro: a few seconds of the demo's own artwork with a jingle, as MPEG.
#pragma once

#include <string>

namespace arv::demo {

// Writes intro.mpeg into `skinFolder` (MPEG-1 video, MPEG audio layer 2) from the skin's
// background and the title screens already drawn below `appDir`. False with `error` on failure.
bool writeIntro(const std::string& appDir, const std::string& skinFolder, std::string* error);

} // namespace arv::demo
