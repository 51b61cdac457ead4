// Work the browser's input asks of subsystems that fill it in later: launching, the move
// sound, the music, the previews, the information panel and the settings menu. An empty hook
// does nothing.
#pragma once

#include <functional>

namespace arv::frontend {

struct BrowserHooks {
    // Launches the highlighted game.
    std::function<void()> runEmu;
    // The sound of one step through a list.
    std::function<void()> PlayPop;
    // The sound of a command: a page shown, a menu entry chosen.
    std::function<void()> PlayCom;
    // Stops the video and 3D previews.
    std::function<void()> KillExtras;
    // Shows the information panel on `infoPage` and gives it the focus.
    std::function<void()> showInfo;
    // Shows the settings menu and gives it the focus.
    std::function<void()> showMenu;
    // The next and the previous piece of music.
    std::function<void()> nextPiece;
    std::function<void()> previousPiece;
};

// Runs a hook when one is set.
inline void callHook(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace arv::frontend
