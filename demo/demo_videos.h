// The demo's video previews: each game's screenshot with a ball bouncing over it, so the
// picture moves on every frame, as RealMedia for the games and MP4 for one program.
#pragma once

#include <string>

namespace arv::demo {

// Writes artwork/vids/<game>.rm for every demo game (RealVideo 2.0 and 1.0 in turn, with
// RealAudio 1.0 sound) and programs/artwork/vids/<program>.mp4 for the first program, from
// the screenshots already drawn below `appDir`. False with `error` when one failed.
bool writePreviewVideos(const std::string& appDir, std::string* error);

} // namespace arv::demo
