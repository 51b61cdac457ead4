// The holiday effects of the browser: on 25 December and 31 October a holiday tune replaces
// the skin's music, 100 shapes fall over the screen, the path label flashes a greeting and the
// game list changes colour.
#pragma once

#include <array>
#include <random>
#include <string>

#include "frontend/media/music_state.h"
#include "platform/calendar.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class ListPage;
class MainForm;

inline constexpr int kSnowCount = 100;

class Holidays final {
public:
    struct Collaborators {
        const std::string& appDir;
        const Calendar& calendar;
        FileSystem& fs;
        ListPage& listPage;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        MusicState& music;
    };

    explicit Holidays(const Collaborators& with);

    // The start-up's holiday test: today, written month/day/year, decides which effect starts.
    void startHolidayOfToday();
    void startChristmas();
    void startHalloween();

    bool halloweenMode = false;
    bool colourPhase = false;
    // Per shape 1..100 (element 0 unused): its left and top in twips and its fall per step.
    std::array<double, kSnowCount + 1> snowX{};
    std::array<double, kSnowCount + 1> snowY{};
    std::array<int, kSnowCount + 1> snowSpeed{};

private:
    enum class Holiday { Christmas, Halloween };
    void startHoliday(Holiday holiday);
    void playTune(Holiday holiday);
    void createShapes();
    void makeLightningFlash();
    // The ticks of `timSnow`, `timkillligh` and `timRotCol`.
    void moveShapes();
    void flashGreeting();
    void flashHalloween();
    void flashChristmas();
    void cycleListColours();
    void colourListLabels(ui::Colour even, ui::Colour odd);
    double random();

    const std::string& m_appDir;
    const Calendar& m_calendar;
    FileSystem& m_fs;
    ListPage& m_listPage;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    MusicState& m_music;
    std::mt19937 m_random;
    std::array<ui::Control*, kSnowCount + 1> m_shapes{};
};

} // namespace arv::frontend
