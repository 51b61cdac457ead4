// The rescan's work on a full catalogue: 20001 master-list rows, 200 directories of mixed
// rules and two ROM folders of 10000 files, with folder listings and extensions read once per
// rescan; with ARV_BENCH_PER_CANDIDATE set in the environment, also with a file test and a
// cfgs read for every existence test (rescanTestPerCandidate, some 24 s an iteration). Then
// one "All Games" directory that selects every game of a master list of 4000 and of 40000,
// each with its ROM file, to compare the two sizes.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/paths.h"
#include "frontend/catalogue/catalogue_builder.h"
#include "frontend/catalogue/dirs_file.h"
#include "frontend/catalogue/emulator_extension.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/catalogue/rom_locator.h"
#include "platform/posix/posix_file_system.h"

namespace arv::frontend {
namespace {

// Read with getenv when the program starts; any value, even an empty one, registers the slow
// benchmark.
constexpr const char* kPerCandidateVariable = "ARV_BENCH_PER_CANDIDATE";
// One row more than the 2 × kFilesPerFolder ROM files the fixture writes, so the last row,
// g120000, has no file in either folder.
constexpr int kMasterRows = 20001;
constexpr int kFilesPerFolder = 10000;
constexpr int kDirectories = 200;
// Picked by index % 5 both for a row's emulator and for its ROM file's extension, so the two
// always agree. This gives three MAME rows in five, one NES and one SNES.
constexpr const char* kEmulators[] = {"MAME", "MAME", "MAME", "NES", "SNES"};
constexpr const char* kCategories[] = {"Maze / Collect", "Shooter / Vertical", "Platform",
                                       "Sports / Golf",  "Casino / Mature",    "Puzzle"};
constexpr const char* kWords[] = {"Pac", "Star", "Kong", "Galaxy", "Racer", "Mania"};

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Offsetting by 100000 keeps every name at six digits (g100000 to g120000), so the set-name prefix
// rules "g101*" and "g115*" each match a block of indexes.
std::string setName(int index) {
    return "g" + std::to_string(100000 + index);
}

std::string extensionOf(const std::string& emulator) {
    return emulator == "NES" ? ".nes" : ".zip";
}

std::string masterListText() {
    std::string text;
    for (int index = 0; index < kMasterRows; ++index) {
        const std::string name = setName(index);
        // Every fourth row names the row before it as parent. For example, index 3 gives g100003
        // with parent g100002, while index 2 is its own parent.
        const std::string parent = index % 4 == 3 ? setName(index - 1) : name;
        // The description number is index * 7919 % 20011, which scatters the numbers. For example,
        // index 2 gives "Kong Game 15838".
        text += name + "|" + kWords[index % 6] + " Game " + std::to_string(index * 7919 % 20011) +
                "|1985|Maker|" + parent + "|" + kEmulators[index % 5] + "|" +
                kCategories[index % 6] + "|0.100||good|" +
                (index % 3 == 0 ? "vertical" : "raster horizontal") + "|joy4way||\r\n";
    }
    return text;
}

// Emulator, category prefix, description contains, set-name prefix, and filtered rules.
std::string directoryBlock(int index) {
    static const std::string kRules[][2] = {
        {"5=MAME", ""},
        {"6=Shoot*", ""},
        {"1=*Kong*", "10=vertical"},
        {"0=g101*;0=g115*", ""},
        {"5=MAME;5=NES", "6=*mature*;10=vertical"},
    };
    // Directory index picks rule index % 5, so each of the five rule sets is used by 40 of the 200
    // directories. For example, directory 7 takes "1=*Kong*" with filter "10=vertical".
    const auto& rule = kRules[index % 5];
    // clones alternates 0 and 1 with the directory index, so each rule set runs both with and
    // without clones.
    return "[PATH]\r\nlogo=d.png\r\nname=Directory " + std::to_string(index) +
           "\r\nclones=" + std::to_string(index % 2) + "\r\nentries:" + rule[0] +
           "\r\nfilters:" + rule[1] + "\r\n";
}

// A generated AppDir, removed when the benchmark program ends.
class CatalogueFixture final {
public:
    CatalogueFixture() : m_root(std::filesystem::temp_directory_path() / "arv-catalogue-bench") {
        // Clears what an earlier run left if that run ended before the destructor ran.
        std::filesystem::remove_all(m_root);
        writeFile(m_root / kMasterListFileName, masterListText());
        writeFile(m_root / kCustomListFileName, "");
        std::string dirs = "[Dirs]\r\nroms=" + (m_root / "roms1").string() + ";" +
                           (m_root / "roms2").string() +
                           "\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n[STARTVD]\r\n";
        for (int index = 0; index < kDirectories; ++index) {
            dirs += directoryBlock(index);
        }
        writeFile(m_root / kDirsFileName, dirs + "[/STARTVD]\r\n");
        writeFile(m_root / "cfgs" / "MAME.cfg", "extension=.zip\r\npath=\r\nexe=mame\r\n");
        writeFile(m_root / "cfgs" / "NES.cfg", "extension=.nes\r\npath=\r\nexe=nes\r\n");
        writeFile(m_root / "cfgs" / "template.cfg", "extension=.zip\r\npath=\r\nexe=\r\n");
        // Indexes below kFilesPerFolder go to roms1 and the rest to roms2. For example, index 3
        // becomes roms1/g100003.nes and index 10004 (SNES) becomes roms2/g110004.zip.
        for (int index = 0; index < 2 * kFilesPerFolder; ++index) {
            const char* folder = index < kFilesPerFolder ? "roms1" : "roms2";
            writeFile(m_root / folder / (setName(index) + extensionOf(kEmulators[index % 5])), "");
        }
    }
    ~CatalogueFixture() { std::filesystem::remove_all(m_root); }

    std::string appDir() const { return m_root.string(); }

private:
    std::filesystem::path m_root;
};

// A master list of `games` MAME games, every one in the ROM folder, and one directory that
// selects them all.
class AllGamesFixture final {
public:
    // The game count is part of the folder name, so the 4000 and 40000 fixtures can exist side by
    // side.
    explicit AllGamesFixture(int games)
        : m_root(std::filesystem::temp_directory_path() /
                 ("arv-all-games-bench-" + std::to_string(games))) {
        std::filesystem::remove_all(m_root);
        std::string master;
        for (int index = 0; index < games; ++index) {
            const std::string name = setName(index);
            // Here each game is its own parent and all are MAME, so "5=MAME" with clones=1 selects
            // every row.
            master += name + "|" + kWords[index % 6] + " Game " +
                      std::to_string(index * 7919 % 40009) + "|1985|Maker|" + name + "|MAME|" +
                      kCategories[index % 6] + "|0.100||good|raster horizontal|joy4way||\r\n";
            writeFile(m_root / "roms" / (name + ".zip"), "");
        }
        writeFile(m_root / kMasterListFileName, master);
        writeFile(m_root / kCustomListFileName, "");
        writeFile(m_root / kDirsFileName,
                  "[Dirs]\r\nroms=" + (m_root / "roms").string() +
                      "\r\nPrimary Artwork Dir=art\r\nAdditional AW Dirs=\r\n[STARTVD]\r\n"
                      "[PATH]\r\nlogo=d.png\r\nname=All Games\r\nclones=1\r\n"
                      "entries:5=MAME\r\nfilters:\r\n[/STARTVD]\r\n");
        writeFile(m_root / "cfgs" / "MAME.cfg", "extension=.zip\r\npath=\r\nexe=mame\r\n");
    }
    ~AllGamesFixture() { std::filesystem::remove_all(m_root); }

    std::string appDir() const { return m_root.string(); }

private:
    std::filesystem::path m_root;
};

// Each size is built on first use and kept until static destruction at program exit, when its
// destructor removes the folder.
const AllGamesFixture& allGamesFixture(int games) {
    static std::map<int, std::unique_ptr<AllGamesFixture>> fixtures;
    auto& made = fixtures[games];
    if (!made) {
        made = std::make_unique<AllGamesFixture>(games);
    }
    return *made;
}

// Built on the first call only, so a run limited to rescanAllGames never writes this catalogue.
const CatalogueFixture& fixture() {
    static const CatalogueFixture instance;
    return instance;
}

// The existence test as first described: the cfgs file read and one file test per folder.
class PerTestRomLocator final : public RomLocator {
public:
    PerTestRomLocator(FileSystem& fs, std::string appDir, const std::vector<std::string>& romPaths)
        : m_fs(fs), m_appDir(std::move(appDir)), m_romPaths(romPaths) {}

    // GetExtension is called again for every folder tried, so a ROM missing from both folders
    // costs two cfgs reads and two file tests. The result is the index of the first folder holding
    // the file.
    std::optional<std::size_t> findRom(std::size_t, std::string_view romName,
                                       std::string_view emulator) override {
        for (std::size_t folder = 0; folder < m_romPaths.size(); ++folder) {
            m_extension = GetExtension(m_fs, m_appDir, emulator);
            if (m_fs.fileExists(m_romPaths[folder] + std::string(romName) + m_extension)) {
                return folder;
            }
        }
        return std::nullopt;
    }
    // Holds the extension from the most recent test, whether or not that test found the file.
    const std::string& currentExtension() const override { return m_extension; }

private:
    FileSystem& m_fs;
    std::string m_appDir;
    // Refers to the caller's vector. In rescan, dirs is declared before roms, so it outlives the
    // locator.
    const std::vector<std::string>& m_romPaths;
    std::string m_extension;
};

enum class Tests { ListedOnce, PerTest };

struct RescanFigures {
    std::size_t rows = 0;
    // The one sync and the renames of the cache files.
    double commitSeconds = 0;
};

// Master list load, dirs.ini, every directory built and its cache written.
RescanFigures rescan(const std::string& appDir, Tests tests) {
    PosixFileSystem fs;
    MasterList masterList;
    masterList.load(fs, appDir);
    // Expects the dirs file to be present and to parse, as both fixtures ensure.
    const auto dirs = parseDirsFile(*fs.readFile(joinPath(appDir, kDirsFileName)), appDir);
    std::unique_ptr<RomLocator> roms;
    if (tests == Tests::ListedOnce) {
        roms = std::make_unique<RescanRomLocator>(fs, appDir, dirs->romPaths);
    } else {
        roms = std::make_unique<PerTestRomLocator>(fs, appDir, dirs->romPaths);
    }
    CatalogueBuilder builder(masterList, *roms);
    RescanFigures figures;
    int index = 0;
    // The lists folder must exist before the batch starts, because the batch writes its cache
    // files there.
    createListsFolder(fs, appDir);
    const std::unique_ptr<FileBatch> caches = fs.beginBatch();
    for (const DirectoryDefinition& definition : dirs->directories) {
        const DirectoryList list = builder.SetupLists(
            definition.entries, definition.directory.useClones, definition.filters);
        // Caches are numbered in the order the directories appear in dirs.ini.
        writeListCache(*caches, appDir, index++, list);
        // The row count is summed over all directories, so a game selected by several directories
        // counts once for each.
        figures.rows += list.size();
    }
    // Only the commit is timed here. The build and the writes into the batch happen before this
    // point.
    const auto commitStart = std::chrono::steady_clock::now();
    caches->commit();
    figures.commitSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - commitStart).count();
    return figures;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is read as kilobytes. It is the process's high-water mark, so it never falls and
    // includes every benchmark that ran earlier.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// What the cache files hold when a rescan starts: what it will write again (nothing changed
// in the ROM folders), or something else, so that every file is written and synced.
enum class CachesBefore { Same, Different };

// Before the first rescan of the run there are no cache files to empty.
void emptyCacheFiles(const std::string& appDir) {
    const std::string lists = joinPath(appDir, "lists");
    // Returns early before the first rescan has made the folder; otherwise every cache is
    // truncated to zero bytes, so each one differs from what the rescan writes.
    if (!std::filesystem::exists(lists)) {
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(lists)) {
        std::filesystem::resize_file(entry.path(), 0);
    }
}

void runRescan(benchmark::State& state, Tests tests, CachesBefore before = CachesBefore::Same) {
    const std::string appDir = fixture().appDir();
    RescanFigures figures;
    // Commit times are summed across iterations and averaged below. The rows figure comes from the
    // last iteration only.
    double commitSeconds = 0;
    for (auto _ : state) {
        if (before == CachesBefore::Different) {
            // Truncating the caches is kept out of the measured time.
            state.PauseTiming();
            emptyCacheFiles(appDir);
            state.ResumeTiming();
        }
        figures = rescan(appDir, tests);
        commitSeconds += figures.commitSeconds;
    }
    state.counters["rows"] = static_cast<double>(figures.rows);
    state.counters["commitMs"] =
        1000 * commitSeconds /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["peakMB"] = peakMegabytes();
}

void rescanListedOnce(benchmark::State& state) {
    runRescan(state, Tests::ListedOnce);
}
BENCHMARK(rescanListedOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

void rescanListedOnceRewritingEveryCache(benchmark::State& state) {
    runRescan(state, Tests::ListedOnce, CachesBefore::Different);
}
BENCHMARK(rescanListedOnceRewritingEveryCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void rescanTestPerCandidate(benchmark::State& state) {
    runRescan(state, Tests::PerTest);
}
// Some 24 s an iteration, so only on request.
const bool kPerCandidateRegistered = [] {
    if (std::getenv(kPerCandidateVariable) != nullptr) {
        benchmark::RegisterBenchmark("rescanTestPerCandidate", rescanTestPerCandidate)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    }
    // The value is unused; it exists only so the lambda runs at start-up.
    return true;
}();

void rescanAllGames(benchmark::State& state) {
    // range(0) is the master-list size, 4000 or 40000, and also selects that size's fixture.
    const std::string appDir = allGamesFixture(static_cast<int>(state.range(0))).appDir();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = rescan(appDir, Tests::ListedOnce).rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(rescanAllGames)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace arv::frontend
