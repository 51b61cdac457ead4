// The parts the holiday effects stand on and nothing above them: the main form, its list page
// with the artwork it draws with, a calendar standing on one day and clock players, on the
// headless desktop and a virtual clock.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "frontend/catalogue/catalogue.h"
#include "frontend/media/holidays.h"
#include "frontend/media/music_state.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/outside_names.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/settings.h"
#include "platform/media/clock_media_player.h"
#include "platform/posix/posix_file_system.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "shared/ui/load_png.h"
#include "tests/support/byte_length_probe.h"
#include "tests/support/fake_graphics.h"
#include "tests/support/fixed_calendar.h"
#include "tests/support/temp_folder.h"

namespace arv::test {

struct HolidayParts {
    explicit HolidayParts(std::string appDirectory) : appDir(std::move(appDirectory)) {}
    HolidayParts(const HolidayParts&) = delete;
    HolidayParts& operator=(const HolidayParts&) = delete;

    void runFor(ui::Milliseconds milliseconds) { loop.runUntil(clock.now() + milliseconds); }

    const std::string appDir;
    PosixFileSystem fs;
    ui::VirtualClock clock;
    FakeTextMeasurer measurer;
    FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    ByteLengthProbe probe{fs};
    media::ClockMediaPlayer mpBg{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer mpFX{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    FixedCalendar calendar;

    frontend::OutsideNames outsideNames{{.desktop = desktop}};
    frontend::Settings settings;
    frontend::BookKeeping bookKeeping;
    frontend::BrowsingState browsing;
    frontend::Catalogue catalogue;
    PictureLoader pictureLoader{fs, LoadMode::FrontEnd};
    frontend::SkinLayout skinLayout;
    frontend::SkinScheme skinScheme;
    frontend::PreviewHandOver previewHandOver;
    frontend::PreviewHooks previewHooks;
    frontend::ListPageHooks listPageHooks;
    frontend::MusicState music;

    frontend::MainForm main{desktop};
    frontend::Artwork artwork{{.bookKeeping = bookKeeping,
                               .browsing = browsing,
                               .catalogue = catalogue,
                               .desktop = desktop,
                               .fs = fs,
                               .main = main,
                               .outsideNames = outsideNames,
                               .pictureLoader = pictureLoader,
                               .previewHandOver = previewHandOver,
                               .previewHooks = previewHooks,
                               .settings = settings,
                               .skinLayout = skinLayout}};
    frontend::ListPage listPage{{.artwork = artwork,
                                 .hooks = listPageHooks,
                                 .loop = loop,
                                 .main = main,
                                 .selection = browsing.selection,
                                 .settings = settings,
                                 .skinLayout = skinLayout,
                                 .skinScheme = skinScheme}};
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
