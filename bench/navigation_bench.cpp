// One navigation step of the browser (RefreshList + cabRefresh) on a skin with all five
// artwork boxes and a 5 × 3 thumbnail grid of photo-like 320 × 240 PNG files, with real
// decoding. Cold: the decoded-picture cache is emptied before each step; warm: the pictures
// of the rows around have been shown before. Reports the median and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/front_end.h"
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
#include "platform/ui/picture_cache.h"
#include "platform/ui/screen_tracking_display.h"
#include "tests/support/fake_power.h"
#include "tests/support/test_media.h"

namespace {

namespace fs = std::filesystem;
using namespace arv;

constexpr int kGames = 40;
constexpr const char* kKindFolders[] = {"snap", "titles", "marquees", "flyers", "cabinets"};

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
                              "0,0,0,0\r\n0\r\n0\r\n0\r\n0\r\n";

std::string gameName(int index) {
    char name[8];
    std::snprintf(name, sizeof name, "g%03d", index + 1);
    return name;
}

// An AppDir with the skin and kGames games, each with noisy pictures of every kind.
class NavigationAppDir final {
public:
    NavigationAppDir() : m_root(fs::temp_directory_path() / "arv-navigation-bench") {
        if (fs::exists(m_root / "ready")) {
            return;
        }
        fs::remove_all(m_root);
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
        if (m_ready) {
            std::ofstream(m_root / "ready") << "ok";
        }
    }
    bool ready() const { return m_ready; }
    std::string path(const char* name = "") const { return (m_root / name).string(); }

private:
    fs::path m_root;
    bool m_ready = true;
};

// The front end's browser on the headless display with real text and pictures.
class Browser final {
public:
    explicit Browser(const NavigationAppDir& appDir)
        : m_desktop(m_clock, m_measurer, m_cache), m_loop(m_desktop, m_clock),
          m_screen(m_display, m_desktop),
          m_processRunner(m_fs, m_launcher, ""), m_services{m_fs,    m_processRunner, m_desktop,
                                                            m_loop,  m_screen,        m_joystick,
                                                            m_mpBg,  m_mpFX,          m_mpIntro,
                                                            m_power, m_keyChords},
          m_frontEnd(m_services, appDir.path()) {
        frontend::FrontEnd& frontEnd = m_frontEnd;
        m_desktop.setScreenSize(1024, 768);
        frontend::OpenINI(m_fs, frontEnd.AppDir, frontEnd.settings);
        frontEnd.skin.setRes();
        frontEnd.skin.SetTheme();
        frontEnd.resizer.ReInitialize();
        frontEnd.main.setHeight(768 * ui::kTwipsPerPixel);
        frontEnd.main.setWidth(1024 * ui::kTwipsPerPixel);
        frontEnd.listPage.SetListSize();
        frontEnd.catalogue.primaryArtworkDir = appDir.path("art/");
        ui::Control& rows = frontEnd.main.rowList();
        for (int game = 0; game < kGames; ++game) {
            GameRecord record;
            record.romName = record.cloneOf = gameName(game);
            record.description = "Game " + record.romName;
            record.emulator = "MAME";
            frontEnd.catalogue.listFor(0).append(record);
            rows.addItem(record.description);
        }
        rows.setListIndex(0);
    }

    // Moves one row down, wrapping at the end, and redraws.
    void step() {
        ui::Control& rows = m_frontEnd.main.rowList();
        rows.setListIndex((rows.listIndex() + 1) % kGames);
        m_frontEnd.listPage.RefreshList();
        m_frontEnd.artwork.cabRefresh();
    }
    ui::PictureCache& cache() { return m_cache; }

private:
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
    frontend::FrontEndServices m_services;
    frontend::FrontEnd m_frontEnd;
};

double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[index];
}

void navigationStep(benchmark::State& state, bool warm) {
    static const NavigationAppDir appDir;
    if (!appDir.ready()) {
        state.SkipWithError("could not make the test pictures with ffmpeg");
        return;
    }
    Browser browser(appDir);
    for (int game = 0; game < kGames; ++game) {
        browser.step();
    }
    std::vector<double> milliseconds;
    for (auto _ : state) {
        if (!warm) {
            browser.cache().clear();
        }
        const auto start = std::chrono::steady_clock::now();
        browser.step();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        milliseconds.push_back(elapsed.count() * 1000);
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p99_ms"] = percentile(milliseconds, 0.99);
}

void BM_NavigationStepCold(benchmark::State& state) {
    navigationStep(state, false);
}
void BM_NavigationStepWarm(benchmark::State& state) {
    navigationStep(state, true);
}

BENCHMARK(BM_NavigationStepCold)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NavigationStepWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
