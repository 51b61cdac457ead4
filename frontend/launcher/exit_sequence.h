// Leaving the front end: the exit sound, then the machine is put back as it was found.
#pragma once

#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/launcher/machine_restore.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class ExitSound;
class SaveFailures;
struct BookKeeping;

class ExitSequence final {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        ExitSound& exitSound;
        FileSystem& fs;
        ui::EventLoop& loop;
        MachineRestore& machineRestore;
        media::MediaPlayer& mpFX;
        SaveFailures& saveFailures;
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
    using PowerOff = MachineRestore::PowerOff;
    void runExitSequence(int exitStatus, PowerOff powerOffRule = PowerOff::AsSet);

    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    ExitSound& m_exitSound;
    FileSystem& m_fs;
    ui::EventLoop& m_loop;
    MachineRestore& m_machineRestore;
    media::MediaPlayer& m_mpFX;
    SaveFailures& m_saveFailures;
};

} // namespace arv::frontend
