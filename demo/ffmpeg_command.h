// Runs the ffmpeg command for the conversions SDL cannot write itself (WAV to MP3, PNG to GIF).
#pragma once

#include <string>
#include <vector>

namespace arv::demo {

// ffmpeg -i input [outputOptions] output, replacing output; false with `error` when ffmpeg is
// missing or failed.
bool convertWithFfmpeg(const std::string& input, const std::string& output,
                       const std::vector<std::string>& outputOptions, std::string* error);

} // namespace arv::demo
