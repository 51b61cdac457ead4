// The demo's intro, made by the ffmpeg command: three of the games' title screens, then the
// skin's backdrop, half a second each, over a jingle of our own synthesiser.
#include "demo/demo_intro.h"

#include <array>
#include <filesystem>
#include <vector>

#include "demo/demo_catalogue.h"
#include "demo/ffmpeg_command.h"
#include "demo/tone_synth.h"

namespace arv::demo {

namespace {

// Three title screens plus the background. The same count sizes the filter's concat, the input
// list, and the index of the jingle's input.
constexpr int kPictureCount = 4;
// Kept as text because it goes straight into the -t argument.
constexpr const char* kPictureSeconds = "0.5";

// A rising fanfare: a broken chord per picture, ending on a held high note.
void writeJingle(ToneTrack& track) {
    // Four groups of three note numbers, one group per picture. Each note starts 0.14 s after the
    // last and lasts 1.5 steps, so consecutive notes overlap.
    constexpr std::array<int, 12> kNotes{60, 64, 67, 62, 65, 69, 64, 67, 71, 65, 69, 72};
    constexpr double kStep = 0.14;
    for (std::size_t index = 0; index < kNotes.size(); ++index) {
        track.note(noteFrequency(kNotes[index]), kStep * static_cast<double>(index), kStep * 1.5,
                   0.35, Voice::Chip);
        // A bass note opens each group at indexes 0, 3, 6 and 9, which is 0, 0.42, 0.84 and 1.26
        // s, and lasts three steps.
        if (index % 3 == 0) {
            track.note(noteFrequency(kNotes[index] - 24), kStep * static_cast<double>(index),
                       kStep * 3, 0.3, Voice::Bass);
        }
    }
    // The held note starts at 12 × 0.14 = 1.68 s.
    track.note(noteFrequency(84), kStep * 12, 0.9, 0.35, Voice::Bell);
}

// Each picture scaled into 640 × 480 and shown for half a second, one after the other.
std::string slideFilter() {
    std::string filter;
    std::string joined;
    // Each input i becomes "[i:v]…[pi];". Scaling fits the picture inside 640 × 480, padding
    // centres it, and setsar and fps give concat streams of equal size and rate. The result ends
    // "[p0][p1][p2][p3]concat=n=4…[v]".
    for (int index = 0; index < kPictureCount; ++index) {
        const std::string in = std::to_string(index);
        filter += "[" + in +
                  ":v]scale=640:480:force_original_aspect_ratio=decrease,pad=640:480:"
                  "(ow-iw)/2:(oh-ih)/2,setsar=1,fps=25[p" +
                  in + "];";
        joined += "[p" + in + "]";
    }
    return filter + joined + "concat=n=" + std::to_string(kPictureCount) +
           ":v=1:a=0,format=yuv420p[v]";
}

} // namespace

bool writeIntro(const std::string& appDir, const std::string& skinFolder, std::string* error) {
    const std::string jingle = skinFolder + "intro-jingle.wav";
    ToneTrack track;
    writeJingle(track);
    // The jingle is written next to the output as an input file for ffmpeg.
    if (!track.saveWav(jingle)) {
        *error = "cannot write " + jingle;
        return false;
    }
    std::vector<std::string> arguments;
    std::vector<std::string> pictures;
    // The first three games' title screens, taken from the artwork/titles folder that drawArtwork
    // writes to.
    for (int index = 0; index + 1 < kPictureCount; ++index) {
        pictures.push_back(appDir + "artwork/titles/" +
                           std::string(kDemoGames[static_cast<std::size_t>(index)].romName) +
                           ".png");
    }
    pictures.push_back(skinFolder + "background.jpg");
    // Each still image is looped at 25 fps for 0.5 s, giving 2 s of video over the four inputs.
    for (const std::string& picture : pictures) {
        arguments.insert(arguments.end(),
                         {"-loop", "1", "-framerate", "25", "-t", kPictureSeconds, "-i", picture});
    }
    const std::string intro = skinFolder + "intro.mpeg";
    // The jingle comes after the pictures, so its input index is kPictureCount, which is what the
    // "4:a" map refers to.
    arguments.insert(arguments.end(), {"-i",
                                       jingle,
                                       "-filter_complex",
                                       slideFilter(),
                                       "-map",
                                       "[v]",
                                       "-map",
                                       std::to_string(kPictureCount) + ":a",
                                       "-c:v",
                                       "mpeg1video",
                                       "-q:v",
                                       "4",
                                       "-c:a",
                                       "mp2",
                                       "-b:a",
                                       "128k",
                                       "-ar",
                                       "44100",
                                       "-shortest",
                                       "-f",
                                       "mpeg",
                                       intro});
    const bool made = runFfmpeg(arguments, error);
    // The jingle is removed whether or not ffmpeg succeeded.
    std::filesystem::remove(jingle);
    if (!made) {
        *error = "cannot make " + intro + ": " + *error;
    }
    return made;
}

} // namespace arv::demo
