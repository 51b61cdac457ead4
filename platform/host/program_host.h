// What every program's main() needs before its first form: the command-line options shared by
// all programs, the file system and process runner, the clock, the desktop and its event loop
// on the real or the headless backend, media players, and the script driver when one is given.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/held_keys.h"
#include "platform/key_chords.h"
#include "platform/media/media_player.h"
#include "platform/media/viewer_factory.h"
#include "platform/power.h"
#include "platform/quit_signals.h"
#include "platform/screen_saver_service.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scene_dump.h"
#include "platform/ui/window_effects.h"
#include "shared/shell_and_wait.h"

namespace arv::host {

struct ProgramOptions {
    std::optional<std::string> appDir;       // --appdir DIR
    bool headless = false;                   // --headless
    std::optional<std::string> scriptPath;   // --script FILE
    bool help = false;                       // --help
    bool version = false;                    // --version
    std::vector<std::string> otherArguments; // everything else, in order
    // Set by the program, not by an option: draw in this X11 window of another program
    // instead of a window of its own (the real backend only).
    std::optional<std::uint64_t> insideWindow;
    // Set by the program: how much of the screen its own window covers.
    ui::WindowExtent windowExtent = ui::WindowExtent::WholeScreen;
};

// The exit status for a command line the program cannot take.
inline constexpr int kUsageErrorStatus = 2;

// Reads the shared options; the rest is left for the program. False with `error` and the
// status to end with for an option that lacks its value (kStartFailureStatus) or an unknown
// option that starts with "--" (kUsageErrorStatus).
bool parseProgramOptions(int argc, char** argv, ProgramOptions& options, std::string* error,
                         int* exitStatus = nullptr);

// AppDir as the host resolves it: --appdir, taken against the current folder, else the folder
// holding the program.
std::string appDirFor(const ProgramOptions& options);

// What a program says about itself in --help.
struct ProgramUsage {
    const char* name = "";    // as the messages name it: "Tabulon"
    const char* purpose = ""; // one line
    // Its own arguments after the options, as a usage line shows them ("[-s]"), and one
    // line each saying what they do, indented as the shared options are.
    const char* arguments = "";
    const char* argumentLines = "";
    // What --appdir does, where it differs from the host's rule.
    const char* appDirOption = "use DIR as AppDir instead of the program's own folder";
    // AppDir as the program resolves it; appDirFor when empty.
    std::function<std::string(const ProgramOptions&)> appDir{};
};

// The command line of a program's main(): reads the options into `options`, answers --help
// and --version on standard output, and says on standard error what is wrong with a command
// line it cannot take. The status to end with at once, or nullopt when the program runs.
std::optional<int> readCommandLine(int argc, char** argv, const ProgramUsage& usage,
                                   ProgramOptions& options);

// What to do when no display can be opened.
enum class WithoutDisplay {
    // End with kStartFailureStatus, saying that a display is needed.
    Fail,
    // Under a script fall back to the headless backend; otherwise end as Fail does, since a
    // person would wait for a window nobody can see.
    RunHeadlessUnderScript,
    // Fall back to the headless backend: the program ends on its own.
    RunHeadless,
};

class ProgramHost {
public:
    // The exit status of a program whose start failed (no display, an option without its
    // value).
    static constexpr int kStartFailureStatus = 1;

    // Builds everything for `options`; nullptr with `error` and the status to exit with when
    // that fails (2 for a script line that cannot be read).
    static std::unique_ptr<ProgramHost> create(const ProgramOptions& options,
                                               const std::string& title,
                                               WithoutDisplay withoutDisplay, std::string* error,
                                               int* exitStatus);
    virtual ~ProgramHost() = default;

    // AppDir: --appdir when given, else the folder holding the program.
    virtual const std::string& appDir() const = 0;
    virtual FileSystem& fileSystem() = 0;
    virtual ProcessRunner& processRunner() = 0;
    virtual ui::Desktop& desktop() = 0;
    virtual ui::EventLoop& loop() = 0;
    virtual ui::Display& display() = 0;
    virtual ui::Joystick& joystick() = 0;
    // A new player; it lives as long as the host. SDL_mixer plays on the real backend
    // without a script; otherwise players follow the clock and make no sound.
    virtual media::MediaPlayer& createMediaPlayer() = 0;
    // A new player that also shows videos (the intro's), from the viewers below; it lives as
    // long as the host.
    virtual media::MediaPlayer& createVideoPlayer() = 0;
    // Makes the video and 3D viewers. The real backend decodes videos with FFmpeg (with
    // sound, unless under a script); the headless one plays them on the clock, unseen. The 3D
    // viewers follow the clock on both.
    virtual media::ViewerFactory& viewers() = 0;
    // Today's date and the time of day: the system's; under a script the date a `date` line
    // set and a time of day on the virtual clock.
    virtual const Calendar& calendar() const = 0;
    // Powering off. Under a script the request is only reported, never carried out.
    virtual PowerService& power() = 0;
    // Key chords for an outside listener; sent through the window system only on the real
    // backend.
    virtual KeyChordSender& keyChords() = 0;
    // The keys held down whichever program has the keyboard: the X server's on the real
    // backend; none without a screen.
    virtual HeldKeys& heldKeys() = 0;
    // Locks on folders, held until the process ends.
    virtual FolderLock& folderLock() = 0;
    // The system's requests to end, for a program that ends cleanly on them.
    virtual QuitSignals& quitSignals() = 0;
    // Tinted screen copies and region captures, read from the composited frame on the real
    // backend and from the forms' own drawing without a screen.
    virtual ui::WindowEffects& windowEffects() = 0;
    // Telling the system that a screensaver runs and hiding the pointer: the X server's on the
    // real backend, nothing without a screen.
    virtual ScreenSaverService& screenSaverService() = 0;

    // Runs the event loop until the program ends and returns its exit status: 0 after a
    // normal exit, ui::kErrorExitStatus after an exit caused by an error the user was shown.
    // Script dumps write the program's state with `writeState`.
    virtual int run(ui::StateWriter writeState) = 0;
};

} // namespace arv::host
