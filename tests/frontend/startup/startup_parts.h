// The start-up's parts and the browser they build, and nothing above them: no launcher,
// menus, previews or history, on the headless display, a virtual clock, fake text and
// pictures, and players whose files last as long as their size in bytes says.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/browser/catalogue_view.h"
#include "frontend/media/holidays.h"
#include "frontend/media/music_state.h"
#include "frontend/presentation/form_resize.h"
#include "frontend/presentation/skin.h"
#include "frontend/startup/background_form.h"
#include "frontend/startup/blanker_form.h"
#include "frontend/startup/blanker_intro.h"
#include "frontend/startup/first_list.h"
#include "frontend/startup/startup_cover.h"
#include "frontend/startup/startup_display.h"
#include "frontend/startup/startup_driver.h"
#include "frontend/startup/startup_layout.h"
#include "frontend/startup/startup_notices.h"
#include "frontend/startup/startup_restore.h"
#include "frontend/state/startup_state.h"
#include "platform/calendar.h"
#include "platform/headless/headless_backend.h"
#include "platform/media/clock_media_player.h"
#include "platform/ui/screen_tracking_display.h"
#include "platform/ui/script_calendar.h"
#include "tests/frontend/headless_desktop.h"
#include "tests/frontend/presentation_parts.h"
#include "tests/support/fake_power.h"
#include "tests/support/fixed_calendar.h"
#include "tests/support/step_source.h"
#include "tests/support/temp_folder.h"

namespace arv::test {

// What the start-up's parts are handed from outside the front end.
struct StartupServices {
    // Every field is a reference, so the services must outlive any parts built from them.
    FileSystem& fs;
    ui::Desktop& desktop;
    ui::EventLoop& loop;
    ui::Display& display;
    ui::Joystick& joystick;
    // mpBg goes to Holidays and StartupRestore, mpFX also goes to Skin, which plays the start
    // sound on it, and mpIntro goes to the blanker and its intro.
    media::MediaPlayer& mpBg;
    media::MediaPlayer& mpFX;
    media::MediaPlayer& mpIntro;
    KeyChordSender& keyChords;
    const Calendar& calendar;
};

// The forms the desktop lists before the browser's.
struct StartupForms {
    // The blanker gets the desktop and the intro player; the background gets only the desktop.
    StartupForms(ui::Desktop& desktop, media::MediaPlayer& mpIntro)
        : blanker({.desktop = desktop, .mpIntro = mpIntro}), background(desktop) {}

    frontend::BlankerForm blanker;
    frontend::BackgroundForm background;
};

// Built in the order the front end builds them; the browser hooks stay empty, as nothing
// above the browser is here to answer them.
struct StartupParts : StartupForms, PresentationParts {
    // Base classes are built first, StartupForms before PresentationParts, so the blanker and
    // background exist before the browser's forms. The resizer is pointed at main only in the
    // body, after every member is built.
    StartupParts(const StartupServices& with, std::string appDirectory)
        : StartupForms(with.desktop, with.mpIntro),
          PresentationParts(with.fs, with.desktop, with.loop), services(with),
          appDir(std::move(appDirectory)) {
        resizer.setSourceForm(main);
    }
    // Copying is disabled because members hold references to other members, and a copy would still
    // point into the original.
    StartupParts(const StartupParts&) = delete;
    StartupParts& operator=(const StartupParts&) = delete;

    // Members are initialised in declaration order, and the parts below read fs, loop and the
    // players through services, so it must be declared above them.
    const StartupServices services;
    // appDir is declared above the parts that are handed it.
    const std::string appDir;
    frontend::StartupState startup;
    frontend::MusicState music;

    // Declared above startupLayout, which takes it.
    clsFormResize resizer;
    frontend::Skin skin{{.bookKeeping = bookKeeping,
                         .fs = services.fs,
                         .listPage = listPage,
                         .main = main,
                         .mpFX = services.mpFX,
                         .outsideNames = outsideNames,
                         .pictureLoader = pictureLoader,
                         .settings = settings,
                         .skinLayout = skinLayout,
                         .skinScheme = skinScheme}};
    frontend::CatalogueView catalogueView{{.appDir = appDir,
                                           .browserHooks = browserHooks,
                                           .browsing = browsing,
                                           .catalogue = catalogue,
                                           .desktop = services.desktop,
                                           .fs = services.fs,
                                           .saveFailures = saveFailures,
                                           .listPage = listPage,
                                           .loop = services.loop,
                                           .main = main,
                                           .pictureLoader = pictureLoader,
                                           .skinLayout = skinLayout}};
    frontend::Holidays holidays{{.appDir = appDir,
                                 .calendar = services.calendar,
                                 .fs = services.fs,
                                 .listPage = listPage,
                                 .main = main,
                                 .mpBg = services.mpBg,
                                 .mpFX = services.mpFX,
                                 .music = music}};
    // Declared above blankerIntro, which is handed it.
    frontend::StartupDisplay startupDisplay{{.appDir = appDir,
                                             .display = services.display,
                                             .fs = services.fs,
                                             .keyChords = services.keyChords,
                                             .settings = settings,
                                             .startup = startup}};
    frontend::BlankerIntro blankerIntro{{.background = background,
                                         .blanker = blanker,
                                         .bookKeeping = bookKeeping,
                                         .display = services.display,
                                         .fs = services.fs,
                                         .joystick = services.joystick,
                                         .loop = services.loop,
                                         .main = main,
                                         .mpIntro = services.mpIntro,
                                         .settings = settings,
                                         .startupDisplay = startupDisplay}};
    frontend::StartupRestore startupRestore{{.appDir = appDir,
                                             .bookKeeping = bookKeeping,
                                             .catalogueView = catalogueView,
                                             .fs = services.fs,
                                             .keys = keys,
                                             .main = main,
                                             .mpBg = services.mpBg,
                                             .mpFX = services.mpFX,
                                             .settings = settings}};
    // Declared after skin and resizer, which it takes.
    frontend::StartupLayout startupLayout{{.bookKeeping = bookKeeping,
                                           .desktop = services.desktop,
                                           .fs = services.fs,
                                           .listPage = listPage,
                                           .main = main,
                                           .resizer = resizer,
                                           .selection = browsing.selection,
                                           .settings = settings,
                                           .skin = skin,
                                           .skinLayout = skinLayout,
                                           .skinScheme = skinScheme,
                                           .startup = startup}};
    frontend::FirstList firstList{{.appDir = appDir,
                                   .browserHooks = browserHooks,
                                   .catalogueView = catalogueView,
                                   .fs = services.fs}};
    // Handed main's timLock timer along with the blanker and the intro player.
    frontend::StartupCover startupCover{{.blanker = blanker,
                                         .loop = services.loop,
                                         .main = main,
                                         .timLock = main.timLock(),
                                         .mpIntro = services.mpIntro}};
    frontend::StartupNotices startupNotices{{.appDir = appDir,
                                             .catalogueView = catalogueView,
                                             .fs = services.fs,
                                             .statusLabel = main.statusLabel(),
                                             .skin = skin}};
    // Declared last, after every part it is given. Moving one of those parts below it would hand
    // it a reference to a member not yet built.
    frontend::StartupDriver startupDriver{{.browsing = browsing,
                                           .firstList = firstList,
                                           .holidays = holidays,
                                           .loop = services.loop,
                                           .main = main,
                                           .cover = startupCover,
                                           .layout = startupLayout,
                                           .notices = startupNotices,
                                           .restore = startupRestore}};
};

// Builds the services from its own members and starts fresh parts on them through start().
class StartupTest : public TempFolderTest, protected HeadlessDesktop {
protected:
    // Each test, and each case that calls TearDown and then SetUp, starts with an empty Arvello
    // theme folder and a 1024 × 768 screen.
    void SetUp() override {
        TempFolderTest::SetUp();
        makeFolder("themes/Arvello");
        desktop.setScreenSize(1024, 768);
    }

    // Fresh parts in the AppDir, started as the front end starts: the blanker is shown.
    StartupParts& start() {
        // The old parts are destroyed before the new ones are built, so two sets never exist at
        // once.
        m_parts.reset();
        m_parts = std::make_unique<StartupParts>(services, root());
        // The blanker is shown first, as when the front end starts, and the start-up takes over
        // from there.
        m_parts->blanker.show();
        return *m_parts;
    }
    // Runs the loop through the steps; use where a handler waits for a sound or a video.
    void runSteps(std::vector<std::function<void()>> steps) {
        // The loop takes its events from the steps while run lasts. The source is unhooked
        // afterwards because it is a local that is destroyed on return.
        StepSource source(std::move(steps));
        loop.setEventSource(&source);
        loop.run();
        loop.setEventSource(nullptr);
    }
    std::function<void()> waitStep(ui::Milliseconds milliseconds) {
        // The end time is taken when the step runs, so each wait counts from the end of the step
        // before it.
        return [this, milliseconds] { loop.waitUntil(clock.now() + milliseconds); };
    }

    headless::HeadlessDisplay display;
    // Parts are handed screen, which wraps display together with the desktop; the tests read the
    // recorded calls from display beneath it.
    ui::ScreenTrackingDisplay screen{display, desktop};
    headless::HeadlessJoystick joystick;
    // Each player resolves file names through fs and is given the loop and probe.
    media::ClockMediaPlayer mpBg{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer mpFX{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer mpIntro{loop, probe,
                                    [this](const std::string& p) { return fs.resolve(p); }};
    FixedCalendar systemCalendar;
    // The calendar the parts see is built over the fixed calendar and the clock.
    ui::ScriptCalendar calendar{systemCalendar, clock};
    RecordingKeyChords keyChords;
    // Declared after every member it refers to, so its references bind to objects already built.
    const StartupServices services{.fs = fs,
                                   .desktop = desktop,
                                   .loop = loop,
                                   .display = screen,
                                   .joystick = joystick,
                                   .mpBg = mpBg,
                                   .mpFX = mpFX,
                                   .mpIntro = mpIntro,
                                   .keyChords = keyChords,
                                   .calendar = calendar};

private:
    // Declared last, so it is destroyed first, before the services, players and bases its parts
    // refer to.
    std::unique_ptr<StartupParts> m_parts;
};

} // namespace arv::test
