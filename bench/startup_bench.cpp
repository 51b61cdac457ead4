// Start-up of the whole front end, from process start to the first drawn browser frame and
// out, on an AppDir with an empty skin and no intro: headless, and on the SDL backend when an
// X display is there (run it under Xvfb for that figure).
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

class StartupAppDir final {
public:
    StartupAppDir() : m_root(fs::temp_directory_path() / "arv-startup-bench") {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "themes" / "Arvello");
        std::ofstream(m_root / "script.txt") << kFirstFrameScript;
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
    const StartupAppDir appDir;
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

BENCHMARK(BM_StartupHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
