// The skin's sounds, synthesised: the start, command, pop and exit effects and a few pieces of
// background music, converted to MP3.
#pragma once

#include <string>
#include <vector>

namespace arv::demo {

// Writes start.mp3, com.mp3, pop.mp3, end.mp3 and the music into `skinFolder`; the music's
// file names, in playlist order, go to `music`. False with `error` when a file failed.
bool writeSounds(const std::string& skinFolder, std::vector<std::string>& music,
                 std::string* error);

} // namespace arv::demo
