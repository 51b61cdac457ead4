// `runEmu`: launching the highlighted game and coming back to the browser afterwards.
#pragma once

#include "frontend/launcher/launch_hooks.h"

namespace arv::frontend {

class AfterLaunch;
class GameRun;
class LaunchPreparation;

class Launcher final {
public:
    struct Collaborators {
        AfterLaunch& afterLaunch;
        GameRun& gameRun;
        LaunchHooks& hooks;
        LaunchPreparation& preparation;
    };

    explicit Launcher(const Collaborators& with);

    // Plays the launch sound, builds the emulator's command line, runs the emulator in its
    // working folder until it ends, then restores the browser, writes arv_log.txt and restarts
    // the music. No step's failure stops the launch; a failed start, or an emulator that ends
    // with an error at once, is shown on the status label for a while and logged. A row that
    // must not be started (a "Custom" row custom.lst does not list, a set name that would read
    // as an option, an emulator name that leads out of cfgs) is not, and the status label says
    // why. Holding the exit key for kGameStopHold while the game runs ends it.
    void runEmu();

private:
    AfterLaunch& m_afterLaunch;
    GameRun& m_gameRun;
    LaunchHooks& m_hooks;
    LaunchPreparation& m_preparation;
};

} // namespace arv::frontend
