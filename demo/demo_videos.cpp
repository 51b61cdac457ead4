// The demo's video previews, made by the ffmpeg command from the demo's own screenshots.
#include "demo/demo_videos.h"

#include <filesystem>
#include <string_view>
#include <vector>

#include "demo/demo_catalogue.h"
#include "demo/ffmpeg_command.h"

namespace arv::demo {

namespace {

// The length of both inputs in seconds, used for the looped picture's -t and for the tone's
// duration.
constexpr const char* kSeconds = "4";

// A square that bounces off the picture's edges at two speeds, over the screenshot scaled to
// the size the previews were made in.
constexpr const char* kBouncingBall =
    "scale=320:240,"
    "drawbox=x='abs(mod(t*150\\,2*(iw-20))-(iw-20))':y='abs(mod(t*95\\,2*(ih-20))-(ih-20))'"
    ":w=20:h=20:color=white:t=fill,format=yuv420p";

// RealMedia1 and RealMedia2 differ only in the video codec.
enum class Container { RealMedia1, RealMedia2, Mp4 };

std::vector<std::string> codecOptions(Container container) {
    switch (container) {
    case Container::RealMedia1:
    case Container::RealMedia2:
        // Mono audio at 8000 Hz, the same rate the sine input is generated at.
        return {"-c:v", container == Container::RealMedia1 ? "rv10" : "rv20",
                "-b:v", "400k",
                "-c:a", "real_144",
                "-ac",  "1",
                "-ar",  "8000"};
    case Container::Mp4:
        return {"-c:v", "mpeg4", "-q:v", "4", "-c:a", "aac", "-ac", "2"};
    }
    // Reached only by a value outside the enum.
    return {};
}

bool writeVideo(const std::string& snap, const std::string& video, Container container,
                double toneHertz, std::string* error) {
    std::filesystem::create_directories(std::filesystem::path(video).parent_path());
    // The screenshot is looped as a 25 fps still for kSeconds, and the second input is a generated
    // beeping sine. In the filter, x = abs(mod(t*150, 2*(iw-20)) - (iw-20)) is a triangle wave
    // from 0 to 300 on the 320-wide picture, so the 20-pixel square stays inside and returns every
    // 4 seconds.
    std::vector<std::string> arguments{"-loop",
                                       "1",
                                       "-framerate",
                                       "25",
                                       "-t",
                                       kSeconds,
                                       "-i",
                                       snap,
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "sine=frequency=" + std::to_string(toneHertz) +
                                           ":beep_factor=4:sample_rate=8000:duration=" + kSeconds,
                                       "-vf",
                                       kBouncingBall};
    for (std::string& option : codecOptions(container)) {
        arguments.push_back(std::move(option));
    }
    // -shortest ends the output with whichever input ends first.
    arguments.insert(arguments.end(), {"-shortest", video});
    if (!runFfmpeg(arguments, error)) {
        *error = "cannot make " + video + ": " + *error;
        return false;
    }
    return true;
}

} // namespace

bool writePreviewVideos(const std::string& appDir, std::string* error) {
    const std::string games = appDir + "artwork/";
    double toneHertz = 330;
    // Starting at true makes the first game RealVideo 2.0; the codecs then alternate.
    bool second = true;
    for (const DemoGame& game : kDemoGames) {
        const std::string name(game.romName);
        const Container container = second ? Container::RealMedia2 : Container::RealMedia1;
        if (!writeVideo(games + "snap/" + name + ".png", games + "vids/" + name + ".rm", container,
                        toneHertz, error)) {
            return false;
        }
        second = !second;
        // Each game's tone is a quarter higher than the one before: 330, 412.5, 515.625 Hz and so
        // on.
        toneHertz *= 1.25;
    }
    const std::string programs = appDir + "programs/artwork/";
    // Only the first program gets a preview, as MP4 with a 440 Hz tone.
    const std::string program(kDemoPrograms[0].name);
    return writeVideo(programs + "snap/" + program + ".png", programs + "vids/" + program + ".mp4",
                      Container::Mp4, 440, error);
}

} // namespace arv::demo
