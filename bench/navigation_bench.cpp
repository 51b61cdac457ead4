// One navigation step of the browser on a skin with all five artwork boxes and a 5 × 3
// thumbnail grid of photo-like 320 × 240 PNG files, with real decoding, in directories of
// 4000 and 40000 games (the games take turns at 40 sets of pictures). A row step shows the
// selection (RefreshList + cabRefresh); cold: the decoded-picture cache is emptied before each
// step; warm: the pictures of the rows around have been shown before. Pictures are decoded in the
// background as on a real clock: median_ms and p99_ms are the user-interface thread's time per
// step, the step itself and the hand-over of each picture that arrives; shown_median_ms and
// shown_p99_ms the time until every box shows its own picture. The page, letter, directory
// and random steps redraw the same way; the search step is one whole search that finds
// nothing, the longest there is. The step stopping a preview is a warm row step taken while
// the highlighted game's 320 × 240 video preview plays (decoded by FFmpeg, no sound), after a
// rest as a player takes before a preview starts; compare it with the warm step after the same
// rest in the same run (a step after a rest finds its caches colder than one of a quick run). The
// warm step with snow is taken with the Christmas effect's 100 shapes over the browser, after one
// step of their fall. The pictures and videos live in a temporary folder removed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/ignore_failure.h"
#include "frontend/browser/title_index.h"
#include "frontend/front_end_parts.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/skin.h"
#include "platform/headless/file_duration_probe.h"
#include "platform/headless/headless_backend.h"
#include "platform/media/clock_media_player.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_viewer_factory.h"
#include "platform/ui/picture_cache.h"
#include "platform/ui/screen_tracking_display.h"
#include "tests/support/fake_power.h"
#include "tests/support/fixed_calendar.h"
#include "tests/support/test_media.h"

namespace {

namespace fs = std::filesystem;
using namespace arv;

// Sets of pictures; the rows of a directory take turns at them.
constexpr int kGames = 40;
constexpr int kDirectories = 2;
constexpr const char* kKindFolders[] = {"snap", "titles", "marquees", "flyers", "cabinets"};
// How long a preview plays before the step that stops it.
constexpr ui::Milliseconds kPreviewPlay = 200;
// One tick of the holiday snow.
constexpr ui::Milliseconds kSnowStep = 30;
// Real time the user-interface thread rests before a step that follows a rest.
constexpr std::chrono::milliseconds kRest{20};

// Five boxes, a 5 × 3 grid of 600 × 450 cells with 30 twips between them, on the design
// canvas.
constexpr const char* kSkin = "0,0,1800,1350\r\n-1\r\n"
                              "0,1900,1800,1350\r\n-1\r\n"
                              "1400,0,1800,1350\r\n-1\r\n"
                              "1400,1900,1800,1350\r\n-1\r\n"
                              "2900,3700,3180,1500\r\n1\r\n\"snap\"\r\n600,450\r\n"
                              "5400,0,3000,300\r\n-1\r\n5200,4000\r\n-1\r\n30\r\n0,0\r\n"
                              "0,7000,500,600\r\n0\r\n"
                              "2900,0,1800,1350\r\n-1\r\n"
                              "0,0,0,0\r\n0\r\n0\r\n-1\r\n0\r\n";

std::string gameName(int index) {
    char name[8];
    std::snprintf(name, sizeof name, "g%03d", index + 1);
    return name;
}

// An AppDir with the skin and kGames games, each with noisy pictures of every kind, made
// afresh and removed when the benchmarks end.
class NavigationAppDir final {
public:
    NavigationAppDir() : m_root(fs::temp_directory_path() / "arv-navigation-bench") {
        removeRoot();
        fs::create_directories(m_root / "themes" / "Arvello");
        std::ofstream(m_root / "themes" / "Arvello" / "skin.ini") << kSkin;
        std::ofstream(m_root / "themes" / "Arvello" / "scheme.cfg")
            << "\"DejaVu Sans\",12,0,16777215,65535,200,-1\r\n";
        const fs::path snap = m_root / "art" / "snap";
        fs::create_directories(snap);
        m_ready = static_cast<bool>(test::makeNoisyPictures((snap / "g%03d.png").string(), kGames));
        for (const char* folder : kKindFolders) {
            fs::create_directories(m_root / "art" / folder);
            for (int game = 0; game < kGames && m_ready; ++game) {
                const std::string file = gameName(game) + ".png";
                if (!fs::exists(m_root / "art" / folder / file)) {
                    fs::copy_file(snap / file, m_root / "art" / folder / file);
                }
            }
        }
        makePreviews();
    }
    ~NavigationAppDir() { removeRoot(); }
    NavigationAppDir(const NavigationAppDir&) = delete;
    NavigationAppDir& operator=(const NavigationAppDir&) = delete;

    bool ready() const { return m_ready; }
    std::string path(const char* name = "") const { return (m_root / name).string(); }

private:
    // One 320 × 240 RealVideo clip for every game.
    void makePreviews() {
        const fs::path vids = m_root / "art" / "vids";
        fs::create_directories(vids);
        const fs::path clip = vids / (gameName(0) + ".rm");
        m_ready = m_ready && static_cast<bool>(test::makePreviewVideo(
                                 clip.string(), test::PreviewFormat::RealVideo2, 4.0, 320, 240));
        for (int game = 1; game < kGames && m_ready; ++game) {
            fs::copy_file(clip, vids / (gameName(game) + ".rm"));
        }
    }
    void removeRoot() const {
        std::error_code ignored;
        ignoreFailure([&] { return fs::remove_all(m_root, ignored); });
    }

    fs::path m_root;
    bool m_ready = true;
};

// The front end's browser on the headless display with real text and pictures.
class Browser final {
public:
    Browser(const NavigationAppDir& appDir, int rows)
        : m_desktop(m_clock, m_measurer, m_cache), m_loop(m_desktop, m_clock),
          m_screen(m_display, m_desktop), m_processRunner(m_fs, m_launcher, ""),
          m_services{m_fs,   m_processRunner, m_desktop, m_loop,      m_screen,  m_joystick, m_mpBg,
                     m_mpFX, m_mpIntro,       m_power,   m_keyChords, m_viewers, m_calendar},
          m_frontEnd(m_services, appDir.path()) {
        m_cache.decodeInBackground();
        m_loop.setBackgroundWork(&m_cache);
        frontend::FrontEndParts& frontEnd = m_frontEnd;
        m_desktop.setScreenSize(1024, 768);
        frontend::OpenINI(m_fs, frontEnd.AppDir, frontEnd.settings);
        frontEnd.skin.setRes();
        frontEnd.skin.SetTheme();
        frontEnd.resizer.ReInitialize();
        frontEnd.main.setHeight(768 * ui::kTwipsPerPixel);
        frontEnd.main.setWidth(1024 * ui::kTwipsPerPixel);
        frontEnd.listPage.SetListSize();
        frontEnd.catalogue.primaryArtworkDir = appDir.path("art/");
        for (int directory = 0; directory < kDirectories; ++directory) {
            fill(frontEnd.catalogue.listFor(directory), rows);
        }
        frontEnd.browsing.lastDirectory = kDirectories - 1;
        frontEnd.browserHooks.runEmu = [] {};
        frontEnd.catalogueView.populateList();
    }

    // Moves one row down, wrapping at the end, and redraws.
    void step() {
        frontend::Navigation& navigation = m_frontEnd.navigation;
        navigation.setHighlightedRow((navigation.highlightedRow() + 1) % navigation.rowCount());
        redraw();
    }
    // A page or letter on, back to the first row from the last.
    void pageStep() {
        wrapAtTheEnd();
        m_frontEnd.navigation.gNextPage();
        redraw();
    }
    void letterStep() {
        wrapAtTheEnd();
        m_frontEnd.navigation.NextLetter();
        redraw();
    }
    void directoryStep() { m_frontEnd.navigation.gNextPath(); }
    // The highlighted game's video preview starts, as after a second's rest, and plays a few
    // pictures.
    void startPreview() {
        m_frontEnd.previews.CheckForVid();
        m_loop.runUntil(m_clock.now() + kPreviewPlay);
    }
    bool previewPlaying() const {
        return m_frontEnd.screenvideo2->playState() == media::PlayState::Playing;
    }
    void randomStep() { m_frontEnd.navigation.RandomIt(); }
    // The Christmas effect's 100 shapes over the browser, and one step of their fall.
    void letItSnow() { m_frontEnd.holidays.startChristmas(); }
    void snowFalls() { m_loop.runUntil(m_clock.now() + kSnowStep); }
    // Down to the end and on from the top, as the search overlay searches.
    bool searchStep() {
        const frontend::Navigation& navigation = m_frontEnd.navigation;
        const frontend::TitleIndex& titles = navigation.titles();
        const int row = navigation.highlightedRow();
        return titles.findContaining("QQQ", row + 1, titles.size()).has_value() ||
               titles.findContaining("QQQ", 0, row).has_value();
    }
    ui::PictureCache& cache() { return m_cache; }
    bool waitingForPictures() const { return m_frontEnd.artwork.waitingForPictures(); }
    // Hands over the next pictures decoded; the user-interface thread's part of the time.
    std::chrono::duration<double> takeArrivedPictures() {
        m_cache.waitForFinished();
        const auto start = std::chrono::steady_clock::now();
        m_cache.deliverFinished();
        return std::chrono::steady_clock::now() - start;
    }
    // Lets the pictures decoded ahead arrive, so that the next step starts from a still screen.
    void settle() {
        while (m_cache.busy()) {
            takeArrivedPictures();
        }
    }

private:
    // Titles in order, a run of rows for each initial A to Z.
    static void fill(frontend::DirectoryList& list, int rows) {
        for (int row = 0; row < rows; ++row) {
            GameRecord record;
            record.romName = record.cloneOf = gameName(row % kGames);
            record.description = std::string(1, static_cast<char>('A' + row * 26 / rows)) +
                                 " Game " + std::to_string(100000 + row);
            record.emulator = "MAME";
            list.append(record);
        }
    }
    void wrapAtTheEnd() {
        frontend::Navigation& navigation = m_frontEnd.navigation;
        if (navigation.highlightedRow() == navigation.rowCount() - 1) {
            navigation.setHighlightedRow(0);
            navigation.letterAnchorRow = 0;
        }
    }
    void redraw() { m_frontEnd.browsing.selection.show(); }

    PosixFileSystem m_fs;
    PosixProcessLauncher m_launcher;
    ui::VirtualClock m_clock;
    sdl::SdlTextMeasurer m_measurer;
    sdl::SdlPictureDecoder m_decoder;
    ui::PictureCache m_cache{m_decoder, m_fs};
    ui::Desktop m_desktop;
    ui::EventLoop m_loop;
    headless::HeadlessDisplay m_display;
    ui::ScreenTrackingDisplay m_screen;
    headless::HeadlessJoystick m_joystick;
    headless::FileDurationProbe m_probe;
    ProcessRunner m_processRunner;
    media::ClockMediaPlayer m_mpBg{m_loop, m_probe, [](const std::string& p) { return p; }};
    media::ClockMediaPlayer m_mpFX{m_loop, m_probe, [](const std::string& p) { return p; }};
    media::ClockMediaPlayer m_mpIntro{m_loop, m_probe, [](const std::string& p) { return p; }};
    test::FakePower m_power;
    test::RecordingKeyChords m_keyChords;
    sdl::SdlViewerFactory m_viewers{m_loop, m_probe, [](const std::string& p) { return p; },
                                    sdl::VideoSound::Off};
    test::FixedCalendar m_calendar;
    frontend::FrontEndServices m_services;
    frontend::FrontEndParts m_frontEnd;
};

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

enum class Step {
    RowCold,
    RowWarm,
    RowWarmWithSnow,
    RowWarmAfterARest,
    RowStoppingPreview,
    Page,
    Letter,
    Search,
    Directory,
    Random
};

void runStep(Browser& browser, Step step) {
    switch (step) {
    case Step::RowCold:
        browser.cache().clear();
        browser.step();
        break;
    case Step::RowWarm:
    case Step::RowWarmWithSnow:
    case Step::RowWarmAfterARest:
    case Step::RowStoppingPreview:
        browser.step();
        break;
    case Step::Page:
        browser.pageStep();
        break;
    case Step::Letter:
        browser.letterStep();
        break;
    case Step::Search:
        benchmark::DoNotOptimize(browser.searchStep());
        break;
    case Step::Directory:
        browser.directoryStep();
        break;
    case Step::Random:
        browser.randomStep();
        break;
    }
}

struct StepTimes {
    std::vector<double> userInterface;
    std::vector<double> shown;
};

// One step, timed on the user-interface thread and until every box shows its own picture.
void timeStep(Browser& browser, Step step, StepTimes& times) {
    const auto start = std::chrono::steady_clock::now();
    runStep(browser, step);
    std::chrono::duration<double> userInterface = std::chrono::steady_clock::now() - start;
    while (browser.waitingForPictures()) {
        userInterface += browser.takeArrivedPictures();
    }
    const std::chrono::duration<double> shown = std::chrono::steady_clock::now() - start;
    times.userInterface.push_back(userInterface.count() * 1000);
    times.shown.push_back(shown.count() * 1000);
}

void navigationStep(benchmark::State& state, Step step) {
    static const NavigationAppDir appDir;
    if (!appDir.ready()) {
        state.SkipWithError("could not make the test pictures with ffmpeg");
        return;
    }
    Browser browser(appDir, static_cast<int>(state.range(0)));
    if (step == Step::RowWarmWithSnow) {
        browser.letItSnow();
    }
    StepTimes times;
    for (int game = 0; game < kGames; ++game) {
        timeStep(browser, Step::RowWarm, times);
    }
    times = {};
    for (auto _ : state) {
        browser.settle();
        if (step == Step::RowWarmWithSnow) {
            browser.snowFalls();
        }
        if (step == Step::RowStoppingPreview) {
            browser.startPreview();
            if (!browser.previewPlaying()) {
                state.SkipWithError("the preview did not play");
                return;
            }
        }
        if (step == Step::RowWarmAfterARest || step == Step::RowStoppingPreview) {
            std::this_thread::sleep_for(kRest);
        }
        timeStep(browser, step, times);
        state.SetIterationTime(times.userInterface.back() / 1000);
    }
    state.counters["median_ms"] = percentile(times.userInterface, 0.5);
    state.counters["p99_ms"] = percentile(times.userInterface, 0.99);
    state.counters["shown_median_ms"] = percentile(times.shown, 0.5);
    state.counters["shown_p99_ms"] = percentile(times.shown, 0.99);
}

void BM_NavigationStepCold(benchmark::State& state) {
    navigationStep(state, Step::RowCold);
}
void BM_NavigationStepWarm(benchmark::State& state) {
    navigationStep(state, Step::RowWarm);
}
void BM_NavigationStepWarmWithSnow(benchmark::State& state) {
    navigationStep(state, Step::RowWarmWithSnow);
}
void BM_NavigationStepWarmAfterARest(benchmark::State& state) {
    navigationStep(state, Step::RowWarmAfterARest);
}
void BM_NavigationStepStoppingAPreview(benchmark::State& state) {
    navigationStep(state, Step::RowStoppingPreview);
}
void BM_PageStep(benchmark::State& state) {
    navigationStep(state, Step::Page);
}
void BM_LetterStep(benchmark::State& state) {
    navigationStep(state, Step::Letter);
}
void BM_SearchNothingFound(benchmark::State& state) {
    navigationStep(state, Step::Search);
}
void BM_DirectoryStep(benchmark::State& state) {
    navigationStep(state, Step::Directory);
}
void BM_RandomGame(benchmark::State& state) {
    navigationStep(state, Step::Random);
}

// The rows of each directory: the old limit, and about what MAME lists today.
void directorySizes(benchmark::internal::Benchmark* run) {
    run->Arg(4000)->Arg(40000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_NavigationStepCold)->Apply(directorySizes);
BENCHMARK(BM_NavigationStepWarm)->Apply(directorySizes);
BENCHMARK(BM_NavigationStepWarmWithSnow)->Apply(directorySizes);
// Each step after a rest sleeps: fewer steps keep the run short.
BENCHMARK(BM_NavigationStepWarmAfterARest)->Apply(directorySizes)->MinTime(0.2);
BENCHMARK(BM_NavigationStepStoppingAPreview)->Apply(directorySizes)->MinTime(0.2);
BENCHMARK(BM_PageStep)->Apply(directorySizes);
BENCHMARK(BM_LetterStep)->Apply(directorySizes);
BENCHMARK(BM_SearchNothingFound)->Apply(directorySizes);
BENCHMARK(BM_DirectoryStep)->Apply(directorySizes);
BENCHMARK(BM_RandomGame)->Apply(directorySizes);

} // namespace
