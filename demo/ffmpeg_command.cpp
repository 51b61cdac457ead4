// Runs the ffmpeg command for the media SDL cannot write itself (MP3, GIF, video): the demo's
// conversions and the sounds, videos and pictures the tests and benchmarks make.
#include "demo/ffmpeg_command.h"

#include <cstdlib>

#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "shared/program_finder.h"

namespace arv::demo {

// Returns true only when ffmpeg was found, started and exited with status 0; every failure path
// fills error before returning false, so error must not be null.
bool runFfmpeg(const std::vector<std::string>& arguments, std::string* error) {
    PosixFileSystem fs;
    const char* searchPath = std::getenv("PATH");
    // PATH is searched for the program; when the variable is unset, the search falls back to
    // /usr/bin alone.
    const auto ffmpeg = findProgram(fs, "ffmpeg", searchPath != nullptr ? searchPath : "/usr/bin");
    if (!ffmpeg) {
        *error = "the ffmpeg command is missing (apt-get install ffmpeg)";
        return false;
    }
    LaunchRequest request;
    request.program = fs.resolve(*ffmpeg);
    // The program's own path goes first as argv[0]. -loglevel error keeps ffmpeg quiet except for
    // errors, and -y lets it overwrite an existing output without asking, so a run never stops to
    // wait for an answer.
    request.arguments = {request.program, "-loglevel", "error", "-y"};
    request.arguments.insert(request.arguments.end(), arguments.begin(), arguments.end());
    const LaunchResult result = PosixProcessLauncher().runAndWait(request);
    // started is false when the process could not be launched at all, which is a different failure
    // from a nonzero exit status.
    if (!result.started) {
        *error = "cannot start " + request.program + ": " + result.error;
        return false;
    }
    if (result.exitCode != 0) {
        *error = "ffmpeg ended with status " + std::to_string(result.exitCode);
        return false;
    }
    return true;
}

bool convertWithFfmpeg(const std::string& input, const std::string& output,
                       const std::vector<std::string>& outputOptions, std::string* error) {
    // ffmpeg applies options to the file that follows them, so outputOptions must sit between -i
    // input and the output name. E.g. input a.png, output a.gif and no options run ffmpeg
    // -loglevel error -y -i a.png a.gif.
    std::vector<std::string> arguments{"-i", input};
    arguments.insert(arguments.end(), outputOptions.begin(), outputOptions.end());
    arguments.push_back(output);
    if (!runFfmpeg(arguments, error)) {
        *error = "ffmpeg could not convert " + input + " to " + output + ": " + *error;
        return false;
    }
    return true;
}

} // namespace arv::demo
