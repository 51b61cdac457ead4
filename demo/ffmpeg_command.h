// Runs the ffmpeg command for the media SDL cannot write itself (MP3, GIF, video): the demo's
// conversions and the sounds, videos and pictures the tests and benchmarks make.
#pragma once

#include <string>
#include <vector>

namespace arv::demo {

// ffmpeg -loglevel error -y [arguments], found on PATH and started without a shell; false
// with `error` when ffmpeg is missing or failed.
bool runFfmpeg(const std::vector<std::string>& arguments, std::string* error);

// ffmpeg -i input [outputOptions] output, replacing output; false with `error` when ffmpeg is
// missing or failed.
bool convertWithFfmpeg(const std::string& input, const std::string& output,
                       const std::vector<std::string>& outputOptions, std::string* error);

} // namespace arv::demo
