// Opening a three-minute MP3 for the music, from the file name to a player ready to play,
// on SDL's silent audio driver. The file is made by the ffmpeg command at run time; without
// it the benchmark is skipped.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/sdl_media_player.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "tests/support/fake_graphics.h"
#include "tests/support/test_media.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMusicSeconds = 180;

void BM_OpenThreeMinuteMp3(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path folder = fs::temp_directory_path() / "arv-media-bench";
    fs::create_directories(folder);
    const std::string music = (folder / "music.mp3").string();
    if (!arv::test::makeTone(music, kMusicSeconds, arv::test::Channels::Stereo)) {
        fs::remove_all(folder);
        state.SkipWithError("the ffmpeg command cannot make the MP3");
        return;
    }
    std::string error;
    const auto audio = arv::sdl::SdlAudio::open(&error);
    if (!audio) {
        fs::remove_all(folder);
        state.SkipWithError(("no audio device: " + error).c_str());
        return;
    }
    arv::ui::RealClock clock;
    arv::test::FakeTextMeasurer measurer;
    arv::test::FakePictureDecoder decoder;
    arv::ui::Desktop desktop{clock, measurer, decoder};
    arv::ui::EventLoop loop{desktop, clock};
    arv::sdl::SdlMediaPlayer player(*audio, loop, [](const std::string& path) { return path; });
    for (auto _ : state) {
        player.setFileName(music);
        if (player.fileName().empty()) {
            state.SkipWithError("the MP3 did not open");
            break;
        }
        state.PauseTiming();
        player.setFileName("");
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}

BENCHMARK(BM_OpenThreeMinuteMp3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
