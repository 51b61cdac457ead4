// The soak run: the real front end, headless, takes a long script of random input (keys,
// stick, mouse, menus, option screens, the redefine-keys screen, launches of a quick stand-in
// emulator, rescans) and must neither crash nor hang, nor keep growing in memory. CI runs a
// few thousand inputs; ARV_SOAK_INPUTS asks for more (ARV_SOAK_SEED for another script).
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"
#include "tests/e2e/soak_script.h"
#include "tests/support/build_paths.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

// Default input count when ARV_SOAK_INPUTS is unset or empty. With the time-limit rule below, 5000
// inputs × 20 ms is 100 s, which is under the two-minute floor, so a CI run gets two minutes.
constexpr std::size_t kShortRunInputs = 5000;
// Default seed when ARV_SOAK_SEED is unset or empty. Each failure message prints the seed so that
// the same script can be made again.
constexpr std::uint32_t kDefaultSeed = 24;
// Interval between memory readings. The test asks for at least ten samples, so the program must be
// seen running for at least about 100 ms.
constexpr std::chrono::milliseconds kSampleEvery{10};

// Twenty titles. SetUp keeps only the letters of each and lowers them to make its ROM name, so
// "Pac-Man" becomes "pacman" and "Donkey Kong" becomes "donkeykong".
constexpr const char* kTitles[] = {"Pac-Man",   "Donkey Kong", "Galaga",   "Frogger",   "Dig Dug",
                                   "Joust",     "Robotron",    "Defender", "Centipede", "Tempest",
                                   "Qix",       "Zaxxon",      "Berzerk",  "Scramble",  "Phoenix",
                                   "Asteroids", "Tron",        "Pengo",    "Mappy",     "Xevious"};

// An unset or empty variable gives `otherwise`. Any other text goes through std::stoul, which
// throws on text that does not start with a number, so a bad value fails the test instead of
// falling back. The seed is then cast to 32 bits, which keeps the value modulo 2^32.
std::size_t numberFromEnvironment(const char* name, std::size_t otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::stoul(value) : otherwise;
}

// The resident set of a process in KiB; nullopt once it has ended.
std::optional<long> residentKib(int pid) {
    // Reads the Linux /proc status file. Once the process has ended the file does not open,
    // getline fails at once and the result is nullopt. For "VmRSS:   12345 kB", substr(6) leaves "
    // 12345 kB" and stol skips the spaces and stops before "kB", giving 12345.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmRSS:")) {
            return std::stol(line.substr(6));
        }
    }
    return std::nullopt;
}

// The process started with these first arguments (program, then any argument).
std::optional<int> processWith(const std::string& program, const std::string& argument) {
    // Takes the first process whose first argument is `program` and whose argument list contains
    // `argument` anywhere.
    for (const RunningProcess& process : runningProcesses()) {
        const auto& arguments = process.arguments;
        if (!arguments.empty() && arguments.front() == program &&
            std::find(arguments.begin(), arguments.end(), argument) != arguments.end()) {
            return process.pid;
        }
    }
    return std::nullopt;
}

// One memory reading: seconds since the run started, and the resident set in KiB.
struct Sample {
    double seconds = 0;
    long kib = 0;
};

// The highest sample within [from, to] of the run's length.
long peakBetween(const std::vector<Sample>& samples, double from, double to) {
    // `samples` must not be empty, because back() on an empty vector is undefined; the test
    // asserts ten samples before calling this. The bounds are fractions of the last sample's time,
    // not of the wall clock. With a last sample at 50 s, (0.1, 0.3) covers 5 s to 15 s inclusive.
    // A window with no sample gives 0.
    const double length = samples.back().seconds;
    long peak = 0;
    for (const Sample& sample : samples) {
        if (sample.seconds >= from * length && sample.seconds <= to * length) {
            peak = std::max(peak, sample.kib);
        }
    }
    return peak;
}

class SoakTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        makeFolder("art/snap");
        ASSERT_TRUE(makeSolidPicture(path("snap.png"), "red", 64, 48));
        std::string masterList;
        // Each title gets a master-list row, an empty zip, a history.dat entry and, for two titles
        // in three, a snapshot. The script therefore meets games both with and without art.
        for (std::size_t index = 0; index < std::size(kTitles); ++index) {
            const std::string title = kTitles[index];
            std::string romName = title;
            std::erase_if(romName,
                          [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); });
            std::transform(romName.begin(), romName.end(), romName.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            masterList += listRow(romName, title);
            writeFile("roms/" + romName + ".zip", "");
            // Indexes 0, 3, …, 18 (seven titles) get no snapshot; the other thirteen do.
            if (index % 3 != 0) {
                std::filesystem::copy_file(path("snap.png"), path("art/snap/" + romName + ".png"));
            }
            // history.dat grows by rereading what it already holds. readFileOr gives empty text on
            // the first title, when the file does not exist yet.
            writeFile("mamedats/history.dat",
                      readFileOr("mamedats/history.dat") + "$info=" + romName +
                          ",\r\n$bio\r\nThe story of " + title + ".\r\n$end\r\n");
        }
        // Every launch runs the test's child program as the emulator. Field 5 of each listRow is
        // "MAME" and field 6 is "Maze", which are the values the two directories' entries lines
        // name.
        writeAppDir({.skin = kScreenshotAndListSkin,
                     .settings = "[Arvello]\r\nxres=1024\r\nyres=768\r\n"
                                 "[BookKeeping]\r\nScreenSaverRate=-1\r\n" +
                                 std::string(kSoakJoystickSettings),
                     .mameConfig = "extension=.zip\r\npath=" + path("emulator") +
                                   "\r\nexe=" + testChildProgram() +
                                   "\r\nfullRomPath=1\r\nexitKeys=0\r\noptions;\r\n",
                     .roms = path("roms"),
                     .artwork = path("art"),
                     .directories = {kAllGames, kMazeGames}});
        writeFile("masterlist.lst", masterList);
        makeFolder("emulator");
        // A second skin to choose, and a screensaver that ends at once.
        std::filesystem::copy(path("themes/Arvello"), path("themes/Second"));
        std::filesystem::copy_file(testChildProgram(), path("default.scr"));
        installTabulon();
    }

    // Empty text when the file is absent, so appending to a file that may not exist yet needs no
    // separate case.
    std::string readFileOr(const std::string& relative) const {
        return exists(relative) ? readFile(relative) : "";
    }
};

TEST_F(SoakTest, RandomInputNeitherCrashesNorHangsNorGrowsTheMemory) {
    const SoakPlan plan{
        .inputs = numberFromEnvironment("ARV_SOAK_INPUTS", kShortRunInputs),
        .seed = static_cast<std::uint32_t>(numberFromEnvironment("ARV_SOAK_SEED", kDefaultSeed))};
    SoakScript script = soakScript(plan);
    // The dump comes after the last input, so end.json exists only if the front end read the
    // script to its end; the check below relies on this.
    script.text += "dump " + path("end.json") + "\n";
    // A hang is a run far slower than the script could take.
    setTimeLimit(std::max(std::chrono::milliseconds(std::chrono::minutes(2)),
                          std::chrono::milliseconds(plan.inputs * 20)));

    // The script file's path is the argument processWith looks for, which picks out this front end
    // among processes of the same program.
    const std::string program = programPath("Arvello");
    std::vector<Sample> samples;
    const auto started = std::chrono::steady_clock::now();
    // The callback polls until running() turns false. It keeps looking for the pid until the
    // process shows up, then records a reading every 10 ms. After the process ends, residentKib
    // gives nullopt and no sample is added.
    const ProgramResult result = runAlongside(
        program, {"--headless"}, script.text, [&](const std::function<bool()>& running) {
            std::optional<int> pid;
            while (running()) {
                if (!pid) {
                    pid = processWith(program, path("script.txt"));
                }
                if (const auto kib = pid ? residentKib(*pid) : std::nullopt) {
                    samples.push_back(
                        {std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                             .count(),
                         *kib});
                }
                std::this_thread::sleep_for(kSampleEvery);
            }
        });
    // Measured after runAlongside returns, so it includes start-up and shutdown; it is only
    // reported, never checked.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    ASSERT_TRUE(result.started) << result.output;
    ASSERT_FALSE(result.timedOut) << "seed " << plan.seed;
    ASSERT_EQ(result.exitStatus, 0) << "seed " << plan.seed << "\n" << result.output;
    ASSERT_TRUE(exists("end.json"))
        << "the front end ended before its script, seed " << plan.seed << "\n"
        << result.output;
    // The script did what it meant to: it launched games, left the redefine-keys screen with
    // the bindings it found, and ended in the browser.
    EXPECT_TRUE(exists("arv_log.txt")) << "no game was launched";
    const std::string settings = readFile("arvello.ini");
    // Both finds are npos when there is no uiExit line, and they are equal when the first uiExit
    // line is "uiExit=27". Any other value moves the second find later or to npos, which fails the
    // check.
    EXPECT_EQ(settings.find("uiExit="), settings.find("uiExit=27\r\n")) << settings;
    const Json last = readDump("end.json");
    EXPECT_TRUE(form(last, "Main")["active"].flag);

    ASSERT_GE(samples.size(), 10u);
    // Warm-up is taken as 10–30 % of the run and the end as 80–100 %, each window's highest
    // reading.
    const long warm = peakBetween(samples, 0.1, 0.3);
    const long end = peakBetween(samples, 0.8, 1.0);
    std::ostringstream figures;
    figures << script.inputs << " inputs (seed " << plan.seed << ") in " << seconds
            << " s; peak resident memory after warm-up " << warm << " KiB, at the end " << end
            << " KiB";
    figures << "; peaks by tenth of the run:";
    // Neighbouring windows share their edges, so a sample exactly on a tenth boundary counts in
    // both.
    for (int tenth = 0; tenth < 10; ++tenth) {
        figures << " " << peakBetween(samples, tenth / 10.0, (tenth + 1) / 10.0);
    }
    std::cout << "soak: " << figures.str() << std::endl;
    RecordProperty("figures", figures.str());
#if ARV_E2E_MEMORY_CHECK
    // End and warm-up peaks must differ by at most a tenth of the end peak. With an end of 50000
    // KiB, warm must lie between 45000 and 55000. This check is built only when
    // ARV_E2E_MEMORY_CHECK is set.
    EXPECT_LE(std::abs(end - warm), end / 10) << figures.str();
#endif
}

} // namespace
} // namespace arv::test
