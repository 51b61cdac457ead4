// Leaving the front end: the exit sound, then the machine is put back as it was found.
#pragma once

#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/state/settings.h"
#include "platform/file_system.h"
#include "platform/key_chords.h"
#include "platform/media/media_player.h"
#include "platform/power.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "shared/shell_and_wait.h"

namespace arv::frontend {

class SaveFailures;

class MainForm;
class Music;
struct PreviewHooks;
struct StartupState;

class ExitSequence final {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        ui::Desktop& desktop;
        ui::Display& display;
        FileSystem& fs;
        KeyChordSender& keyChords;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Music& music;
        PowerService& power;
        PreviewHooks& previewHooks;
        SaveFailures& saveFailures;
        Settings& settings;
        StartupState& startup;
    };

    explicit ExitSequence(const Collaborators& with);

    // The exit action: silences the music, plays end.mp3 to its end unless muted, then runs
    // exitFrontEnd.
    void exitWithSound(ExitSource source);
    // Saves [BookKeeping], stops the previews, switches the display switcher back to the
    // monitor, gives the desktop its display mode back, powers off when ShutDownOnExit is set,
    // shows the taskbar and ends the program. A refused power-off is shown in a message box and
    // the program still ends.
    void exitFrontEnd();
    // The exit sequence after an error the player was shown; the program ends with
    // ui::kErrorExitStatus.
    void exitAfterError();
    // The exit sequence when the system asks the program to end: never a power-off, whatever
    // ShutDownOnExit says, since nobody chose to leave.
    void exitOnRequest();

private:
    enum class PowerOff { AsSet, Never };
    void runExitSequence(int exitStatus, PowerOff powerOffRule = PowerOff::AsSet);
    // A refused shutdown would leave the cabinet with no taskbar and no way out, so
    // the reason is shown and the exit goes on.
    void powerOff();
    void playExitSound(ExitSource source);

    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    ui::Desktop& m_desktop;
    ui::Display& m_display;
    FileSystem& m_fs;
    KeyChordSender& m_keyChords;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
    PowerService& m_power;
    PreviewHooks& m_previewHooks;
    SaveFailures& m_saveFailures;
    Settings& m_settings;
    StartupState& m_startup;
};

} // namespace arv::frontend
