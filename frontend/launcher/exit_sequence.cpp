// The exit action and the exit sequence, in the order the machine is put back.
#include "frontend/launcher/exit_sequence.h"

#include "frontend/browser/browser_hooks.h"
#include "frontend/launcher/shutdown.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

void playExitSound(FrontEnd& frontEnd, ExitSource source) {
    media::MediaPlayer& mpFX = frontEnd.services.mpFX;
    mpFX.setFileName(skinSoundFile(frontEnd, "end.mp3"));
    const std::string& file = mpFX.fileName();
    if (file.empty()) {
        return;
    }
    if (source == ExitSource::Key) {
        frontEnd.main.setEnabled(false);
    } else {
        if (file == skinSoundFile(frontEnd, "background.m3u") ||
            file == skinSoundFile(frontEnd, "background.mp3")) {
            return;
        }
        frontEnd.main.timer("timplayBg").setEnabled(false);
    }
    mpFX.play();
    frontEnd.services.loop.waitFor(
        [&mpFX] { return mpFX.playState() == media::PlayState::Stopped; });
}

// A refused shutdown would leave the cabinet with no taskbar and no way out, so
// the reason is shown and the exit goes on.
void powerOff(FrontEnd& frontEnd) {
    ShutdownError error;
    if (!shutdownSystem(frontEnd.services.power, error)) {
        frontEnd.services.desktop.messageBox(error.description);
    }
}

} // namespace

void exitWithSound(FrontEnd& frontEnd, ExitSource source) {
    frontEnd.services.mpBg.setFileName("");
    if (!frontEnd.bookKeeping.soundMuted) {
        playExitSound(frontEnd, source);
    }
    exitFrontEnd(frontEnd);
}

void exitFrontEnd(FrontEnd& frontEnd) {
    FrontEndServices& services = frontEnd.services;
    SaveCfg(services.fs, frontEnd.AppDir, frontEnd.bookKeeping, services.mpFX);
    callHook(frontEnd.browserHooks.KillExtras);
    if (frontEnd.settings.atiSwitcher) {
        startMonitor(services.keyChords);
    }
    if (frontEnd.startup.desktopWidth != frontEnd.settings.xres) {
        services.display.restoreMode();
    }
    if (frontEnd.settings.shutDownOnExit) {
        powerOff(frontEnd);
    }
    services.display.showTaskbar();
    services.loop.quit(0);
}

} // namespace arv::frontend
