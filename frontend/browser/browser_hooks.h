// Work the browser asks of the subsystems above it, which fill it in: the exit, the launch,
// the information panel, the settings menu and the favourites. An empty hook does nothing.
#pragma once

#include <functional>

#include "common/call_hook.h"

namespace arv::frontend {

// Where the exit came from: the key stops the browser's keys while the sound plays, the
// joystick leaves them on.
enum class ExitSource { Key, Joystick };

struct BrowserHooks {
    // The exit action with its sound, and the exit sequence after an error the player was
    // shown, which ends the program with the error status.
    std::function<void(ExitSource)> exitWithSound;
    std::function<void()> exitAfterError;
    // The idle countdown's tick; at the end of the countdown it starts the screensaver.
    std::function<void()> idleTick;
    // Launches the highlighted game.
    std::function<void()> runEmu;
    // Shows the information panel on `infoPage` and gives it the focus.
    std::function<void()> showInfo;
    // Shows the settings menu and gives it the focus.
    std::function<void()> showMenu;
    // Marks the highlighted game as a favourite, or takes the mark away.
    std::function<void()> toggleFavourite;
    // Runs when dirs.ini's directories have been read or rebuilt, so further directories can
    // follow them.
    std::function<void()> directoriesRead;
    // On a first start without a game list: makes one with the list generator and rescans, as
    // the settings menu's Generate Gamelist does, when MAME is installed.
    std::function<void()> makeFirstList;
};

} // namespace arv::frontend
