// Sounds, videos and pictures for tests and benchmarks, made by the ffmpeg command from its
// generated sources, so every run gets the same bytes.
#include "tests/support/test_media.h"

#include <utility>
#include <vector>

#include "demo/ffmpeg_command.h"

namespace arv::test {

namespace {

::testing::AssertionResult make(const std::string& path, std::vector<std::string> arguments) {
    // The output path goes last, after the inputs and options, because ffmpeg takes its output
    // file at the end of its arguments.
    arguments.push_back(path);
    std::string error;
    // runFfmpeg signals failure by its return value and fills error; the message names the path so
    // the failing test shows which file could not be made.
    if (!demo::runFfmpeg(arguments, &error)) {
        return ::testing::AssertionFailure() << "cannot make " << path << ": " << error;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

::testing::AssertionResult makeSolidPicture(const std::string& path, const std::string& colour,
                                            int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    // A lavfi colour source with one frame written; for example, red at 640 by 480 gives
    // "color=c=red:s=640x480".
    return make(path, {"-f", "lavfi", "-i", "color=c=" + colour + ":s=" + size, "-frames:v", "1"});
}

::testing::AssertionResult makeNoisyPictures(const std::string& pathPattern, int count) {
    // A testsrc2 pattern at one frame a second with temporal noise (allf=t), so each frame
    // differs; count frames are written through the numbered pattern.
    return make(pathPattern, {"-f", "lavfi", "-i", "testsrc2=s=320x240:r=1", "-vf",
                              "noise=alls=40:allf=t", "-frames:v", std::to_string(count)});
}

::testing::AssertionResult makeTone(const std::string& path, double seconds, Channels channels) {
    // std::to_string writes six decimals, so 1.5 seconds becomes "duration=1.500000".
    std::vector<std::string> arguments{"-f", "lavfi", "-i",
                                       "sine=frequency=440:duration=" + std::to_string(seconds)};
    // Mono adds nothing and keeps the sine source's own layout; only stereo asks for two channels.
    if (channels == Channels::Stereo) {
        arguments.insert(arguments.end(), {"-ac", "2"});
    }
    return make(path, std::move(arguments));
}

::testing::AssertionResult makeVideo(const std::string& path, double seconds) {
    return make(path,
                {"-f", "lavfi", "-i", "testsrc=d=" + std::to_string(seconds) + ":s=64x48:r=25"});
}

::testing::AssertionResult makePreviewVideo(const std::string& path, PreviewFormat format,
                                            double seconds, int width, int height) {
    // Both inputs share one length string, so the picture and the tone last the same time.
    const std::string length = std::to_string(seconds);
    std::vector<std::string> arguments{"-f",
                                       "lavfi",
                                       "-i",
                                       "testsrc=d=" + length + ":s=" + std::to_string(width) + "x" +
                                           std::to_string(height) + ":r=25",
                                       "-f",
                                       "lavfi",
                                       "-i",
                                       "sine=frequency=440:sample_rate=8000:duration=" + length};
    switch (format) {
    // Both RealVideo cases share one option list and differ only in the video codec name; the
    // sound is one channel at 8000 Hz, the same rate as the tone input.
    case PreviewFormat::RealVideo1:
    case PreviewFormat::RealVideo2:
        arguments.insert(arguments.end(),
                         {"-c:v", format == PreviewFormat::RealVideo1 ? "rv10" : "rv20", "-b:v",
                          "300k", "-c:a", "real_144", "-ac", "1", "-ar", "8000"});
        break;
    case PreviewFormat::Mp4:
        // MP4 takes an MPEG-4 picture with two-channel AAC sound and no set bitrate.
        arguments.insert(arguments.end(), {"-c:v", "mpeg4", "-c:a", "aac", "-ac", "2"});
        break;
    }
    return make(path, std::move(arguments));
}

} // namespace arv::test
