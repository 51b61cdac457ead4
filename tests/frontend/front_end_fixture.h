// The whole front end in-process on the headless display, a virtual clock, fake text and
// pictures, and players whose files last as long as their size in bytes says (one byte is
// one millisecond), so tests step time and read what the front end did.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "frontend/front_end.h"
#include "platform/headless/headless_backend.h"
#include "platform/media/clock_media_player.h"
#include "platform/media/clock_viewer_factory.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen_tracking_display.h"
#include "platform/ui/script_calendar.h"
#include "shared/shell_and_wait.h"
#include "tests/support/byte_length_probe.h"
#include "tests/support/counting_media_player.h"
#include "tests/support/fake_graphics.h"
#include "tests/support/fake_power.h"
#include "tests/support/fixed_calendar.h"
#include "tests/support/step_source.h"
#include "tests/support/temp_folder.h"

namespace arv::frontend {

// The tests' way into the root's parts.
struct FrontEndTestAccess {
    static FrontEndParts& parts(FrontEnd& frontEnd) { return frontEnd.m_parts; }
};

} // namespace arv::frontend

namespace arv::test {

inline frontend::FrontEndParts& partsOf(frontend::FrontEnd& frontEnd) {
    return frontend::FrontEndTestAccess::parts(frontEnd);
}

class FrontEndTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        makeFolder("themes/Arvello");
        desktop.setScreenSize(1024, 768);
    }

    // Builds the front end and runs its process start; call after writing the AppDir's files.
    frontend::FrontEndParts& start() {
        frontend::FrontEndParts& parts = create();
        m_frontEnd->start();
        return parts;
    }
    // The front end with its forms built but not started, its skin folder in place, for
    // tests of single procedures.
    frontend::FrontEndParts& create() {
        m_frontEnd.reset();
        m_frontEnd = std::make_unique<frontend::FrontEnd>(services, root());
        frontend::FrontEndParts& parts = partsOf(*m_frontEnd);
        parts.settings.ThemesDir = root() + "themes";
        return parts;
    }
    void runFor(ui::Milliseconds milliseconds) { loop.runUntil(clock.now() + milliseconds); }
    // Runs the loop through the steps; use where a handler waits for a sound or a video.
    void runSteps(std::vector<std::function<void()>> steps) {
        StepSource source(std::move(steps));
        loop.setEventSource(&source);
        loop.run();
        loop.setEventSource(nullptr);
    }
    // Runs the steps the same way, but returns once the last has run and its wait is over,
    // leaving the loop running for more.
    void stepThrough(std::vector<std::function<void()>> steps) {
        StepSource source(std::move(steps));
        loop.setEventSource(&source);
        loop.waitFor([&] { return source.finished() && clock.now() >= loop.waitTarget(); });
        loop.setEventSource(nullptr);
    }
    std::function<void()> waitStep(ui::Milliseconds milliseconds) {
        return [this, milliseconds] { loop.waitUntil(clock.now() + milliseconds); };
    }

    PosixFileSystem fs;
    PosixProcessLauncher launcher;
    ProcessRunner processRunner{fs, launcher, ""};
    ui::VirtualClock clock;
    FakeTextMeasurer measurer;
    FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::EventLoop loop{desktop, clock};
    headless::HeadlessDisplay display;
    ui::ScreenTrackingDisplay screen{display, desktop};
    headless::HeadlessJoystick joystick;
    ByteLengthProbe probe{fs};
    media::ClockMediaPlayer mpBg{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer clockFX{loop, probe,
                                    [this](const std::string& p) { return fs.resolve(p); }};
    CountingMediaPlayer mpFX{clockFX};
    media::ClockMediaPlayer mpIntro{loop, probe,
                                    [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockViewerFactory viewers{loop, probe,
                                      [this](const std::string& p) { return fs.resolve(p); }};
    FixedCalendar systemCalendar;
    // Moves with the virtual clock; tests set another day with setDate().
    ui::ScriptCalendar calendar{systemCalendar, clock};
    FakePower power;
    RecordingKeyChords keyChords;
    // The fixture's services with another process runner, for tests that record or time
    // launches.
    frontend::FrontEndServices servicesWith(ProcessRunner& runner) {
        return {.fs = fs,
                .processRunner = runner,
                .desktop = desktop,
                .loop = loop,
                .display = screen,
                .joystick = joystick,
                .mpBg = mpBg,
                .mpFX = mpFX,
                .mpIntro = mpIntro,
                .power = power,
                .keyChords = keyChords,
                .viewers = viewers,
                .calendar = calendar};
    }
    frontend::FrontEndServices services = servicesWith(processRunner);

private:
    std::unique_ptr<frontend::FrontEnd> m_frontEnd;
};

} // namespace arv::test
