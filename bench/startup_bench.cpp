// Start-up of the whole front end, from process start to the first drawn browser frame and
// out, on an AppDir with an empty skin and no intro: headless, and on the SDL backend when an
// X display is there (run it under Xvfb for that figure). The argument is the number of games
// in the one cached directory: none, the old limit of 4000, and about what MAME lists today.
// A skin of 1000 list columns times the building of the page.
// Then a full catalogue's caches, headless to the first dump, against `cat` reading the same
// files, with the front end's peak memory beside the size of the list text; run it alone
// (--benchmark_filter=StartupFullCatalogue) so that the peak is the front end's.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/own_executable.h"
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

// A skin with only a text list of `columns` columns in the usual list area.
std::string skinWithColumns(int columns) {
    std::string skin;
    for (int box = 0; box < 4; ++box) {
        skin += "0,0,100,100\r\n-1\r\n";
    }
    return skin + "1000,3000,3000,2200\r\n" + std::to_string(columns) + "\r\nlist\r\n600,400\r\n";
}

class StartupAppDir final {
public:
    // `listColumns` above 0 gives the skin a text list of that many columns.
    explicit StartupAppDir(int games, int listColumns = 0)
        : m_root(fs::temp_directory_path() / "arv-startup-bench") {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "themes" / "Arvello");
        std::ofstream(m_root / "script.txt") << kFirstFrameScript;
        if (listColumns > 0) {
            std::ofstream(m_root / "themes" / "Arvello" / "skin.ini")
                << skinWithColumns(listColumns);
        }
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

void runFrontEnd(benchmark::State& state, bool headless, int listColumns = 0) {
    if (!headless && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display");
        return;
    }
    const StartupAppDir appDir(listColumns > 0 ? 0 : static_cast<int>(state.range(0)), listColumns);
    arv::LaunchRequest request;
    request.program = arv::ownExecutableFolder() + "Arvello";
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

// What a rescan of a 20001-game master list into 200 overlapping directories of 4000 games
// leaves: 800000 cache lines, 89 MB, of only 20000 different games.
constexpr int kCatalogueGames = 20001;
constexpr int kCatalogueDirectories = 200;
constexpr int kDirectoryGames = 4000;
constexpr int kDirectoryStep = 80;

std::string catalogueLine(int game) {
    static const char* const kWords[] = {"Pac", "Star", "Kong", "Galaxy", "Racer", "Mania"};
    const std::string name = "g" + std::to_string(100000 + game);
    return name + "|" + kWords[game % 6] + " Game " + std::to_string(game) + "|1985|Maker|" + name +
           "|MAME|Maze/Collect|0.100|0|good|raster horizontal|joy4way|d" +
           std::to_string(game % 997) + ".cpp|\r\n";
}

class CatalogueAppDir final {
public:
    CatalogueAppDir() : m_root(fs::temp_directory_path() / "arv-startup-catalogue-bench") {
        fs::remove_all(m_root);
        fs::create_directories(m_root / "themes" / "Arvello");
        fs::create_directories(m_root / "lists");
        std::ofstream(m_root / "script.txt") << "wait 20\ndump " << path("dump.json") << "\n";
        std::string dirs = "[Dirs]\r\nroms=roms\r\nPrimary Artwork Dir=art\r\n"
                           "Additional AW Dirs=\r\n[STARTVD]\r\n";
        std::vector<std::string> lines;
        for (int game = 0; game < kCatalogueGames; ++game) {
            lines.push_back(catalogueLine(game));
        }
        for (int directory = 0; directory < kCatalogueDirectories; ++directory) {
            dirs += "[PATH]\r\nlogo=\r\nname=Directory " + std::to_string(directory) +
                    "\r\nclones=1\r\nentries:5=MAME\r\nfilters:\r\n";
            const std::string file = path(("lists/ " + std::to_string(directory) + ".lst").c_str());
            std::ofstream cache(file, std::ios::binary);
            const int first = directory * kDirectoryStep;
            for (int game = first; game < first + kDirectoryGames; ++game) {
                cache << lines[static_cast<std::size_t>(game)];
                m_textBytes += lines[static_cast<std::size_t>(game)].size();
            }
            m_caches.push_back(file);
        }
        std::ofstream(m_root / "dirs.ini") << dirs << "[/STARTVD]\r\n";
    }
    ~CatalogueAppDir() { fs::remove_all(m_root); }
    std::string path(const char* name = "") const { return (m_root / name).string(); }
    const std::vector<std::string>& caches() const { return m_caches; }
    double textMegabytes() const { return static_cast<double>(m_textBytes) / 1e6; }

private:
    fs::path m_root;
    std::vector<std::string> m_caches;
    std::size_t m_textBytes = 0;
};

double seconds(std::chrono::milliseconds time) {
    return std::chrono::duration<double>(time).count();
}

// Each iteration reads the cache files with `cat` first, so the two figures are taken side by
// side; the time reported is the front end's alone.
void BM_StartupFullCatalogue(benchmark::State& state) {
    const CatalogueAppDir appDir;
    arv::LaunchRequest frontEnd;
    frontEnd.program = arv::ownExecutableFolder() + "Arvello";
    frontEnd.arguments = {frontEnd.program,          "--appdir",  appDir.path(), "--script",
                          appDir.path("script.txt"), "--headless"};
    arv::LaunchRequest rawRead;
    rawRead.program = "/bin/cat";
    rawRead.arguments = {rawRead.program};
    rawRead.arguments.insert(rawRead.arguments.end(), appDir.caches().begin(),
                             appDir.caches().end());
    rawRead.outputFile = "/dev/null";
    arv::PosixProcessLauncher launcher;
    double frontEndSeconds = 0;
    double rawReadSeconds = 0;
    for (auto _ : state) {
        fs::remove(appDir.path("arvello.ini"));
        const arv::LaunchResult read = launcher.runAndWait(rawRead);
        const arv::LaunchResult result = launcher.runAndWait(frontEnd);
        if (!read.started || !result.started || result.exitCode != 0 ||
            !fs::exists(appDir.path("dump.json"))) {
            state.SkipWithError("the front end did not run");
            return;
        }
        frontEndSeconds += seconds(result.runTime);
        rawReadSeconds += seconds(read.runTime);
        state.SetIterationTime(seconds(result.runTime));
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    const double peakMegabytes = static_cast<double>(children.ru_maxrss) * 1024 / 1e6;
    const auto runs = static_cast<double>(state.iterations());
    state.counters["catMs"] = 1000 * rawReadSeconds / runs;
    state.counters["xCat"] = frontEndSeconds / rawReadSeconds;
    state.counters["textMB"] = appDir.textMegabytes();
    state.counters["peakMB"] = peakMegabytes;
    state.counters["xText"] = peakMegabytes / appDir.textMegabytes();
}
BENCHMARK(BM_StartupFullCatalogue)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_StartupHeadless(benchmark::State& state) {
    runFrontEnd(state, true);
}
void BM_StartupSdl(benchmark::State& state) {
    runFrontEnd(state, false);
}

void cachedGames(benchmark::internal::Benchmark* run) {
    run->Arg(0)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Each label of a text list is placed from the one before it; the argument is the skin's
// number of columns.
void BM_StartupListColumns(benchmark::State& state) {
    runFrontEnd(state, true, static_cast<int>(state.range(0)));
}

BENCHMARK(BM_StartupHeadless)->Apply(cachedGames);
BENCHMARK(BM_StartupListColumns)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupSdl)->Apply(cachedGames);

} // namespace
