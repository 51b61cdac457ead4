// Builds the services every program needs on the real backend or the headless one, and runs
// its event loop, with the script driver when one is given.
#include "platform/host/program_host.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <list>
#include <string_view>

#include "common/version.h"
#include "platform/headless/file_duration_probe.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_window_effects.h"
#include "platform/media/clock_media_player.h"
#include "platform/media/clock_viewer_factory.h"
#include "platform/own_executable.h"
#include "platform/posix/local_calendar.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_folder_lock.h"
#include "platform/posix/posix_process_launcher.h"
#include "platform/posix/posix_quit_signals.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_media_player.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_viewer_factory.h"
#include "platform/sdl/sdl_window_effects.h"
#include "platform/sdl/x11_held_keys.h"
#include "platform/sdl/x11_screen_saver_service.h"
#include "platform/sdl/xtest_key_chords.h"
#include "platform/systemd/systemd_power.h"
#include "platform/ui/clock.h"
#include "platform/ui/form_message_box.h"
#include "platform/ui/picture_cache.h"
#include "platform/ui/screen_tracking_display.h"
#include "platform/ui/script_calendar.h"
#include "platform/ui/script_driver.h"

namespace arv::host {

namespace {

// --appdir is taken against the folder the program was started from, once: launches change
// the current folder later.
std::string absoluteFromCurrentFolder(const std::string& path) {
    // The error_code overload keeps a failure from throwing, and an empty result gives back the
    // path as given; otherwise dots are folded, so started in /home/a, "../b/./c" becomes
    // "/home/b/c".
    std::error_code ignored;
    const auto absolute = std::filesystem::absolute(path, ignored);
    return absolute.empty() ? path : absolute.lexically_normal().string();
}

// In a person's words: SDL's own text names its drivers.
std::string whyNoDisplay() {
    // An empty DISPLAY counts as unset, as it names no display to open.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') {
        return "DISPLAY is not set";
    }
    return std::string("cannot open display ") + display;
}

// Without PATH the process runner gets an empty search path rather than a null pointer.
const char* searchPathFromEnvironment() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

// Script runs are test runs: a power-off request is reported and accepted, never done.
class ScriptPower final : public PowerService {
public:
    // Needing no privilege and granting it anyway lets a caller go straight on to powerOff, which
    // only writes a line to standard error.
    bool needsPrivilege() override { return false; }
    bool enableShutdownPrivilege(PowerFailure&) override { return true; }
    bool powerOff(std::string&) override {
        std::cerr << "power off requested; not done under a script\n";
        return true;
    }
};

// These do-nothing services are what m_keyChords, m_heldKeys and m_screenSaverService point at
// unless openWindow opens a real window, so headless runs send no keys, see none held and leave
// the screen saver alone.
class NoKeyChords final : public KeyChordSender {
public:
    void sendChord(const std::vector<int>&) override {}
};

class NoHeldKeys final : public HeldKeys {
public:
    bool isHeld(int) override { return false; }
};

class NoScreenSaverService final : public ScreenSaverService {
public:
    void setScreensaverRunning(bool) override {}
    void setPointerHidden(bool) override {}
};

// While another program has the screen, input meant for it may reach our window; none of it
// is dispatched once the screen comes back.
class DrainingDisplay final : public ui::Display {
public:
    DrainingDisplay(ui::Display& display, sdl::SdlInput& input)
        : m_display(display), m_input(input) {}

    ui::DisplayMode desktopMode() override { return m_display.desktopMode(); }
    bool changeMode(const ui::DisplayMode& mode) override { return m_display.changeMode(mode); }
    void hideTaskbar() override { m_display.hideTaskbar(); }
    void showTaskbar() override { m_display.showTaskbar(); }
    void setPointerPosition(int xPixels, int yPixels) override {
        m_display.setPointerPosition(xPixels, yPixels);
    }
    void yieldScreen() override { m_display.yieldScreen(); }
    void reclaimScreen() override {
        m_input.discardPending();
        m_display.reclaimScreen();
    }

private:
    ui::Display& m_display;
    sdl::SdlInput& m_input;
};

// Owns every service a program is given; several are a pointer that starts at a do-nothing or
// local member and is moved by openWindow, useHeadless or loadScript, and every target is a
// member, so what a pointer names lives as long as the host.
class HostImpl final : public ProgramHost {
public:
    // Members are built in declaration order, and each initializer uses only members declared
    // above it: the runner takes m_fileSystem and m_launcher, the cache m_decoder and
    // m_fileSystem, the desktop m_clock, m_measurer and m_pictureCache, the loop m_desktop and
    // m_clock; moving a declaration below its user would hand over a reference to an unbuilt
    // object.
    HostImpl(const ProgramOptions& options, std::unique_ptr<ui::Clock> clock)
        : m_appDir(appDirFor(options)),
          m_processRunner(m_fileSystem, m_launcher, searchPathFromEnvironment()),
          m_clock(std::move(clock)), m_pictureCache(m_decoder, m_fileSystem),
          m_desktop(*m_clock, m_measurer, m_pictureCache), m_loop(m_desktop, *m_clock) {
        // Under a script every picture is decoded on the spot, so runs repeat exactly.
        if (!m_clock->isVirtual()) {
            m_pictureCache.decodeInBackground();
        }
        m_loop.setBackgroundWork(&m_pictureCache);
    }

    bool start(const ProgramOptions& options, const std::string& title,
               WithoutDisplay withoutDisplay, std::string* error, int* exitStatus);

    const std::string& appDir() const override { return m_appDir; }
    FileSystem& fileSystem() override { return m_fileSystem; }
    ProcessRunner& processRunner() override { return m_processRunner; }
    ui::Desktop& desktop() override { return m_desktop; }
    ui::EventLoop& loop() override { return m_loop; }
    // m_display, m_joystick and m_windowEffects are empty until start succeeds, so these accessors
    // must not be used before then.
    ui::Display& display() override { return *m_display; }
    ui::Joystick& joystick() override { return *m_joystick; }
    media::MediaPlayer& createMediaPlayer() override;
    // The host keeps every video player until it is destroyed; the reference given out stays valid
    // because the list holds pointers and never moves a player.
    media::MediaPlayer& createVideoPlayer() override {
        return *m_videoPlayers.emplace_back(viewers().createVideoPlayer());
    }
    media::ViewerFactory& viewers() override;
    const Calendar& calendar() const override { return *m_calendar; }
    PowerService& power() override { return *m_power; }
    KeyChordSender& keyChords() override { return *m_keyChords; }
    HeldKeys& heldKeys() override { return *m_heldKeys; }
    FolderLock& folderLock() override { return m_folderLock; }
    QuitSignals& quitSignals() override { return m_quitSignals; }
    ui::WindowEffects& windowEffects() override { return *m_windowEffects; }
    ScreenSaverService& screenSaverService() override { return *m_screenSaverService; }
    int run(ui::StateWriter writeState) override;

private:
    bool openWindow(const ProgramOptions& options, const std::string& title,
                    WithoutDisplay withoutDisplay, std::string* error);
    void useHeadless();
    bool loadScript(const std::string& path, std::string* error);
    ui::ScriptHooks scriptHooks();

    std::string m_appDir;
    PosixFileSystem m_fileSystem;
    PosixProcessLauncher m_launcher;
    ProcessRunner m_processRunner;
    std::unique_ptr<ui::Clock> m_clock;
    sdl::SdlTextMeasurer m_measurer;
    sdl::SdlPictureDecoder m_decoder;
    ui::PictureCache m_pictureCache;
    ui::Desktop m_desktop;
    ui::EventLoop m_loop;
    headless::FileDurationProbe m_durationProbe;
    // The audio device outlives the players that play on it.
    std::unique_ptr<sdl::SdlAudio> m_audio;
    std::list<std::unique_ptr<media::MediaPlayer>> m_players;
    std::unique_ptr<media::ViewerFactory> m_viewers;
    // Made by the viewers, so destroyed before them.
    std::list<std::unique_ptr<media::MediaPlayer>> m_videoPlayers;
    // Opening the sound device is tried once at most: after a failure every later player follows
    // the clock without another attempt.
    bool m_audioTried = false;
    LocalCalendar m_localCalendar;
    std::unique_ptr<ui::ScriptCalendar> m_scriptCalendar;
    // Points at the local calendar until loadScript puts the script calendar in its place; m_power
    // below works the same way with m_scriptPower.
    const Calendar* m_calendar = &m_localCalendar;
    systemd::SystemdPower m_systemdPower;
    ScriptPower m_scriptPower;
    PowerService* m_power = &m_systemdPower;
    sdl::XTestKeyChords m_xtestKeyChords;
    NoKeyChords m_noKeyChords;
    KeyChordSender* m_keyChords = &m_noKeyChords;
    sdl::X11HeldKeys m_x11HeldKeys;
    NoHeldKeys m_noHeldKeys;
    HeldKeys* m_heldKeys = &m_noHeldKeys;
    PosixFolderLock m_folderLock;
    PosixQuitSignals m_quitSignals;
    std::unique_ptr<sdl::X11ScreenSaverService> m_x11ScreenSaver;
    NoScreenSaverService m_noScreenSaver;
    ScreenSaverService* m_screenSaverService = &m_noScreenSaver;
    std::unique_ptr<DrainingDisplay> m_drainingDisplay;

    std::unique_ptr<sdl::SdlBackend> m_sdl;
    std::unique_ptr<ui::FormMessageBox> m_messageBox;
    std::unique_ptr<sdl::SdlScriptedInput> m_sdlScriptedInput;
    headless::HeadlessRenderer m_headlessRenderer;
    headless::HeadlessDisplay m_headlessDisplay;
    headless::HeadlessEventSource m_headlessInput;
    headless::HeadlessJoystick m_headlessJoystick;
    // Wraps the DrainingDisplay in a window run and m_headlessDisplay in a headless one.
    std::unique_ptr<ui::ScreenTrackingDisplay> m_display;
    std::unique_ptr<ui::WindowEffects> m_windowEffects;
    ui::Joystick* m_joystick = nullptr;

    std::unique_ptr<ui::ScriptDriver> m_script;
    ui::ScriptJoystick m_scriptJoystick;
    // Stored by run(); the dump hook reads it when it fires, not when the hooks are made.
    ui::StateWriter m_writeState;
};

// *exitStatus is set to the start failure status first and changed only for a script that fails to
// load; on true it is left at that value. The script comes after the display because loadScript
// checks m_sdl and replaces the event source just chosen.
bool HostImpl::start(const ProgramOptions& options, const std::string& title,
                     WithoutDisplay withoutDisplay, std::string* error, int* exitStatus) {
    *exitStatus = kStartFailureStatus;
    if (options.headless) {
        useHeadless();
    } else if (!openWindow(options, title, withoutDisplay, error)) {
        return false;
    }
    if (options.scriptPath && !loadScript(*options.scriptPath, error)) {
        *exitStatus = ui::kScriptErrorStatus;
        return false;
    }
    return true;
}

bool HostImpl::openWindow(const ProgramOptions& options, const std::string& title,
                          WithoutDisplay withoutDisplay, std::string* error) {
    std::string reason;
    sdl::StartFailure failure = sdl::StartFailure::NoWindow;
    // failure tells a missing display apart from any other reason a window cannot open; reason
    // holds SDL's own text.
    m_sdl = sdl::SdlBackend::create(
        m_desktop, m_measurer,
        {.title = title, .insideWindow = options.insideWindow, .extent = options.windowExtent},
        &reason, &failure);
    if (!m_sdl) {
        // RunHeadless always falls back, RunHeadlessUnderScript only with --script; any other
        // choice ends the start with an error.
        if (withoutDisplay == WithoutDisplay::RunHeadless ||
            (withoutDisplay == WithoutDisplay::RunHeadlessUnderScript && options.scriptPath)) {
            std::cerr << title << ": no display (" << reason << "), running headless\n";
            useHeadless();
            return true;
        }
        // A missing display gets the DISPLAY reason and the way to run without one; any other
        // failure passes SDL's reason on.
        if (error) {
            *error = failure == sdl::StartFailure::NoDisplay
                         ? "needs a display, and none can be opened (" + whyNoDisplay() +
                               "); to run without one, give --headless and a --script FILE"
                         : "cannot open a window: " + reason;
        }
        return false;
    }
    // Calls from the program go to the ScreenTrackingDisplay, then the DrainingDisplay, then the
    // SDL display.
    m_drainingDisplay = std::make_unique<DrainingDisplay>(m_sdl->display(), m_sdl->input());
    m_display = std::make_unique<ui::ScreenTrackingDisplay>(*m_drainingDisplay, m_desktop);
    // Only a real window switches key chords, held keys and the screen saver to their X11
    // services; headless runs keep the do-nothing ones.
    m_keyChords = &m_xtestKeyChords;
    m_heldKeys = &m_x11HeldKeys;
    m_x11ScreenSaver = std::make_unique<sdl::X11ScreenSaverService>();
    m_screenSaverService = m_x11ScreenSaver.get();
    m_windowEffects = std::make_unique<sdl::SdlWindowEffects>(m_desktop, m_sdl->renderer());
    m_joystick = &m_sdl->joystick();
    // loadScript may replace this event source afterwards with one that wraps it.
    m_loop.setRenderer(&m_sdl->renderer());
    m_loop.setEventSource(&m_sdl->input());
    m_messageBox = std::make_unique<ui::FormMessageBox>(m_desktop, m_loop, m_sdl->joystick());
    m_desktop.setMessageBoxPresenter(m_messageBox.get());
    return true;
}

void HostImpl::useHeadless() {
    // The desktop gets the headless mode's size, 1024 by 768; key chords, held keys, power,
    // calendar and screen saver keep the services they already point at.
    const ui::DisplayMode mode = m_headlessDisplay.desktopMode();
    m_desktop.setScreenSize(mode.width, mode.height);
    m_display = std::make_unique<ui::ScreenTrackingDisplay>(m_headlessDisplay, m_desktop);
    m_joystick = &m_headlessJoystick;
    m_windowEffects = std::make_unique<headless::HeadlessWindowEffects>(m_desktop);
    m_loop.setRenderer(&m_headlessRenderer);
    m_loop.setEventSource(&m_headlessInput);
}

bool HostImpl::loadScript(const std::string& path, std::string* error) {
    // The script calendar must exist before the hooks are used, as the date hook dereferences it;
    // if fromFile fails, create discards the whole host, so the calendar switch needs no undoing.
    m_scriptCalendar = std::make_unique<ui::ScriptCalendar>(m_localCalendar, *m_clock);
    m_calendar = m_scriptCalendar.get();
    m_script = ui::ScriptDriver::fromFile(path, scriptHooks(), error);
    if (!m_script) {
        return false;
    }
    m_script->applyOpeningDates();
    // Message boxes are answered at once; the desktop keeps their texts for the dump.
    m_desktop.setMessageBoxPresenter(nullptr);
    m_power = &m_scriptPower;
    m_joystick = &m_scriptJoystick;
    // With a window the scripted input wraps the SDL input; without one the script is the only
    // event source.
    if (m_sdl) {
        m_sdlScriptedInput = std::make_unique<sdl::SdlScriptedInput>(m_sdl->input(), *m_script);
        m_loop.setEventSource(m_sdlScriptedInput.get());
    } else {
        m_loop.setEventSource(m_script.get());
    }
    return true;
}

// Each hook captures this, so the hooks must not outlive the host.
ui::ScriptHooks HostImpl::scriptHooks() {
    ui::ScriptHooks hooks;
    hooks.dump = [this](const std::string& path, std::string* error) {
        return ui::writeSceneDumpFile(path, m_desktop, m_clock->now(), m_writeState, error);
    };
    // Without a screen a shot does nothing, so one script serves both backends.
    if (m_sdl) {
        hooks.shot = [this](const std::string& path, std::string* error) {
            return m_sdl->saveScreenshot(path, error);
        };
    }
    // The joystick and date hooks write into the objects loadScript has just put in place of the
    // real joystick and calendar.
    hooks.joystick = [this](const ui::JoystickState& state) { m_scriptJoystick.set(state); };
    hooks.date = [this](const CalendarDate& date) { m_scriptCalendar->setDate(date); };
    return hooks;
}

// Made when first asked for, so programs without viewers never open the sound for them. Under
// a script a video's sound would not follow the virtual clock.
media::ViewerFactory& HostImpl::viewers() {
    // The factory is made once and later calls return it, so whether a window and a script were
    // present is fixed at that first call.
    if (m_viewers) {
        return *m_viewers;
    }
    auto toHostPath = [this](const std::string& path) { return m_fileSystem.resolve(path); };
    if (m_sdl) {
        m_viewers = std::make_unique<sdl::SdlViewerFactory>(m_loop, m_durationProbe, toHostPath,
                                                            m_script ? sdl::VideoSound::Off
                                                                     : sdl::VideoSound::On);
    } else {
        // Headless, viewers run on the loop's clock, their lengths coming from m_durationProbe.
        m_viewers =
            std::make_unique<media::ClockViewerFactory>(m_loop, m_durationProbe, toHostPath);
    }
    return *m_viewers;
}

media::MediaPlayer& HostImpl::createMediaPlayer() {
    auto toHostPath = [this](const std::string& path) { return m_fileSystem.resolve(path); };
    // Under a script sound would not follow the virtual clock; without a window there is no
    // real run to hear.
    if (m_sdl && !m_script && !m_audioTried) {
        m_audioTried = true;
        std::string reason;
        m_audio = sdl::SdlAudio::open(&reason);
        if (!m_audio) {
            std::cerr << "no sound (" << reason << "), players follow the clock\n";
        }
    }
    if (m_audio) {
        return *m_players.emplace_back(
            std::make_unique<sdl::SdlMediaPlayer>(*m_audio, m_loop, toHostPath));
    }
    return *m_players.emplace_back(
        std::make_unique<media::ClockMediaPlayer>(m_loop, m_durationProbe, toHostPath));
}

// The writer is stored before the loop starts, so a dump hook fired during the run has it.
int HostImpl::run(ui::StateWriter writeState) {
    m_writeState = std::move(writeState);
    return m_loop.run();
}

// Only these two options consume the next argument.
bool takesValue(std::string_view option) {
    return option == "--appdir" || option == "--script";
}

void printUsage(const ProgramUsage& usage, const ProgramOptions& options) {
    // A program without arguments has an empty arguments text, which drops the space after
    // [OPTIONS]; the AppDir line uses the program's own appDir rule when usage gives one.
    std::cout << usage.name << ": " << usage.purpose << "\n"
              << "Usage: " << usage.name << " [OPTIONS]" << (*usage.arguments ? " " : "")
              << usage.arguments << "\n"
              << usage.argumentLines << "Options:\n"
              << "  --appdir DIR   " << usage.appDirOption << "\n"
              << "  --script FILE  run on a virtual clock, taking input and dumps from FILE\n"
              << "  --headless     run without a display or a sound device\n"
              << "  --help         show this text and end\n"
              << "  --version      show the version and end\n"
              << "AppDir: " << (usage.appDir ? usage.appDir(options) : appDirFor(options)) << "\n";
}

} // namespace

// Arguments are read left to right and the first error ends the scan; a later --appdir or --script
// overrides an earlier one. A value is taken as given, so "--appdir --headless" makes "--headless"
// the folder. "--script" as the last argument fails with kStartFailureStatus, "--fast" with
// kUsageErrorStatus, and "-x" or "game" go to otherArguments.
bool parseProgramOptions(int argc, char** argv, ProgramOptions& options, std::string* error,
                         int* exitStatus) {
    const auto fail = [&](std::string text, int status) {
        if (error) {
            *error = std::move(text);
        }
        if (exitStatus) {
            *exitStatus = status;
        }
        return false;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Checked before the value is consumed, so argv[++i] below never reads past argc.
        if (takesValue(argument) && i + 1 >= argc) {
            return fail(std::string(argument) + " needs a value", ProgramHost::kStartFailureStatus);
        }
        if (argument == "--appdir") {
            options.appDir = argv[++i];
        } else if (argument == "--script") {
            options.scriptPath = argv[++i];
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument.starts_with("--")) {
            return fail("unknown option " + std::string(argument), kUsageErrorStatus);
        } else {
            options.otherArguments.emplace_back(argument);
        }
    }
    return true;
}

std::string appDirFor(const ProgramOptions& options) {
    // Without --appdir, ownExecutableFolder() decides.
    return options.appDir ? absoluteFromCurrentFolder(*options.appDir) : ownExecutableFolder();
}

// A value is the status to end with, nullopt means go on starting; --help is handled before
// --version, so giving both prints only the usage.
std::optional<int> readCommandLine(int argc, char** argv, const ProgramUsage& usage,
                                   ProgramOptions& options) {
    std::string error;
    int status = 0;
    if (!parseProgramOptions(argc, argv, options, &error, &status)) {
        std::cerr << usage.name << ": " << error;
        // Only a usage error adds the pointer to --help; a missing value does not.
        if (status == kUsageErrorStatus) {
            std::cerr << " (" << usage.name << " --help lists the options)";
        }
        std::cerr << "\n";
        return status;
    }
    if (options.help) {
        printUsage(usage, options);
        return 0;
    }
    if (options.version) {
        std::cout << usage.name << " " << ARV_VERSION << "\n";
        return 0;
    }
    return std::nullopt;
}

// The clock is virtual exactly when a script path is given, and is fixed before the host is built,
// since the constructor chooses background picture decoding from it; on a failed start the host is
// destroyed and null returned, with error and *exitStatus set by start.
std::unique_ptr<ProgramHost> ProgramHost::create(const ProgramOptions& options,
                                                 const std::string& title,
                                                 WithoutDisplay withoutDisplay, std::string* error,
                                                 int* exitStatus) {
    std::unique_ptr<ui::Clock> clock;
    if (options.scriptPath) {
        clock = std::make_unique<ui::VirtualClock>();
    } else {
        clock = std::make_unique<ui::RealClock>();
    }
    auto host = std::make_unique<HostImpl>(options, std::move(clock));
    if (!host->start(options, title, withoutDisplay, error, exitStatus)) {
        return nullptr;
    }
    return host;
}

} // namespace arv::host
