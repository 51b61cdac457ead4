// Runs the ffmpeg command for the conversions SDL cannot write itself (WAV to MP3, PNG to GIF).
#include "demo/ffmpeg_command.h"

#include <cstdlib>

#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "shared/program_finder.h"

namespace arv::demo {

bool convertWithFfmpeg(const std::string& input, const std::string& output,
                       const std::vector<std::string>& outputOptions, std::string* error) {
    PosixFileSystem fs;
    const char* searchPath = std::getenv("PATH");
    const auto ffmpeg = findProgram(fs, "ffmpeg", searchPath != nullptr ? searchPath : "/usr/bin");
    if (!ffmpeg) {
        *error = "the ffmpeg command is missing (apt-get install ffmpeg)";
        return false;
    }
    LaunchRequest request;
    request.program = fs.resolve(*ffmpeg);
    request.arguments = {request.program, "-loglevel", "error", "-y", "-i", input};
    request.arguments.insert(request.arguments.end(), outputOptions.begin(), outputOptions.end());
    request.arguments.push_back(output);
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    if (!result.started || result.exitCode != 0) {
        *error = "ffmpeg could not convert " + input + " to " + output + " " + result.error;
        return false;
    }
    return true;
}

} // namespace arv::demo
