// The parts the holiday effects stand on and nothing above them: the main form, its list page
// with the artwork it draws with, a calendar standing on one day and clock players, on the
// headless desktop and a virtual clock.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "frontend/media/holidays.h"
#include "frontend/media/music_state.h"
#include "platform/media/clock_media_player.h"
#include "tests/frontend/headless_desktop.h"
#include "tests/frontend/presentation_parts.h"
#include "tests/support/fixed_calendar.h"
#include "tests/support/temp_folder.h"

namespace arv::test {

struct HolidayParts : HeadlessDesktop, PresentationParts {
    explicit HolidayParts(std::string appDirectory)
        : PresentationParts(fs, desktop, loop), appDir(std::move(appDirectory)) {}
    HolidayParts(const HolidayParts&) = delete;
    HolidayParts& operator=(const HolidayParts&) = delete;

    const std::string appDir;
    media::ClockMediaPlayer mpBg{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer mpFX{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    FixedCalendar calendar;

    frontend::MusicState music;

    frontend::Holidays holidays{{.appDir = appDir,
                                 .calendar = calendar,
                                 .fs = fs,
                                 .listPage = listPage,
                                 .main = main,
                                 .mpBg = mpBg,
                                 .mpFX = mpFX,
                                 .music = music}};
};

class HolidaysTest : public TempFolderTest {
protected:
    // Fresh parts in the AppDir, with the start-up's holiday test run on this day in the
    // loaded browser, whose timers run only once it is loaded.
    HolidayParts& startOn(int month, int day) {
        m_parts.reset();
        m_parts = std::make_unique<HolidayParts>(root());
        m_parts->main.load();
        m_parts->calendar.time.date = {.year = 2026, .month = month, .day = day};
        m_parts->holidays.startHolidayOfToday();
        m_parts->runFor(100);
        return *m_parts;
    }

private:
    std::unique_ptr<HolidayParts> m_parts;
};

} // namespace arv::test
