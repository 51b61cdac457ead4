// Start-up of the whole front end, from process start to the first drawn browser frame and
// out, on an AppDir with an empty skin and no intro: headless, and on the SDL backend when an
// X display is there (run it under Xvfb for that figure). The argument is the number of games
// in the one cached directory: none, the old limit of 4000, and about what MAME lists today.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/posix/posix_process_launcher.h"

namespace {

namespace fs = std::filesystem;

// The browser's first frame is drawn once the start-up driver has run, 11 ms of virtual time
// after the process start; the script ends the run right there.
constexpr const char* kFirstFrameScript = "wait 20\n";

// The cache line of one game, as the rescan writes it.
std::string cacheLine(int game) {
    const std::string name = "g" + std::to_string(100000 + game);
    return name + "|" + static_cast<char>('A' + game % 26) + " Game " + std::to_string(game) +
           "|1985|Maker|" + name +
           "|MAME|Maze / Collect|0.100|0|good|raster horizontal|joy4way||\r\n";
}

class StartupAppDir final {
public:
    explicit StartupAppDir(int games) : m_root(fs::temp_directory_path() / "arv-startup-bench") {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "themes" / "Arvello");
        std::ofstream(m_root / "script.txt") << kFirstFrameScript;
        if (games == 0) {
            return;
        }
        std::ofstream(m_root / "dirs.ini")
            << "[Dirs]\r\nroms=roms\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n"
               "[STARTVD]\r\n[PATH]\r\nlogo=\r\nname=All Games\r\nclones=1\r\n"
               "entries:5=MAME\r\nfilters:\r\n[/STARTVD]\r\n";
        fs::create_directories(m_root / "lists");
        std::ofstream lines(m_root / "lists" / " 0.lst", std::ios::binary);
        for (int game = 0; game < games; ++game) {
            lines << cacheLine(game);
        }
    }
    ~StartupAppDir() { fs::remove_all(m_root); }
    std::string path(const char* name = "") const { return (m_root / name).string(); }

private:
    fs::path m_root;
};

void runFrontEnd(benchmark::State& state, bool headless) {
    if (!headless && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display");
        return;
    }
    const StartupAppDir appDir(static_cast<int>(state.range(0)));
    arv::LaunchRequest request;
    request.program = std::string(ARV_BIN_DIR) + "/Arvello";
    request.arguments = {request.program, "--appdir", appDir.path(), "--script",
                         appDir.path("script.txt")};
    if (headless) {
        request.arguments.emplace_back("--headless");
    }
    arv::PosixProcessLauncher launcher;
    for (auto _ : state) {
        fs::remove(appDir.path("arvello.ini"));
        const arv::LaunchResult result = launcher.runAndWait(request);
        if (!result.started || result.exitCode != 0) {
            state.SkipWithError("the front end did not run");
            return;
        }
    }
}

void BM_StartupHeadless(benchmark::State& state) {
    runFrontEnd(state, true);
}
void BM_StartupSdl(benchmark::State& state) {
    runFrontEnd(state, false);
}

void cachedGames(benchmark::internal::Benchmark* run) {
    run->Arg(0)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_StartupHeadless)->Apply(cachedGames);
BENCHMARK(BM_StartupSdl)->Apply(cachedGames);

} // namespace
