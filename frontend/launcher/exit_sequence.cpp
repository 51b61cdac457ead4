// The exit action and the exit sequence, in the order the machine is put back.
#include "frontend/launcher/exit_sequence.h"

#include "frontend/browser/browser_hooks.h"
#include "frontend/launcher/shutdown.h"
#include "frontend/media/music.h"
#include "frontend/presentation/display_mode.h"
#include "frontend/presentation/display_switcher.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/startup_state.h"

namespace arv::frontend {

ExitSequence::ExitSequence(const Collaborators& with)
    : m_appDir(with.appDir), m_bookKeeping(with.bookKeeping), m_desktop(with.desktop),
      m_display(with.display), m_fs(with.fs), m_keyChords(with.keyChords), m_loop(with.loop),
      m_main(with.main), m_mpBg(with.mpBg), m_mpFX(with.mpFX), m_music(with.music),
      m_power(with.power), m_previewHooks(with.previewHooks), m_saveFailures(with.saveFailures),
      m_settings(with.settings), m_startup(with.startup) {}

void ExitSequence::playExitSound(ExitSource source) {
    media::MediaPlayer& mpFX = m_mpFX;
    mpFX.setFileName(m_music.skinSoundFile("end.mp3"));
    const std::string& file = mpFX.fileName();
    if (file.empty()) {
        return;
    }
    if (source == ExitSource::Key) {
        m_main.setEnabled(false);
    } else {
        if (file == m_music.skinSoundFile("background.m3u") ||
            file == m_music.skinSoundFile("background.mp3")) {
            return;
        }
        m_main.timplayBg().setEnabled(false);
    }
    mpFX.play();
    m_loop.waitFor([&mpFX] { return mpFX.playState() == media::PlayState::Stopped; });
}

void ExitSequence::powerOff() {
    ShutdownError error;
    if (!shutdownSystem(m_power, error)) {
        m_desktop.messageBox(error.description);
    }
}

void ExitSequence::exitWithSound(ExitSource source) {
    m_mpBg.setFileName("");
    if (!m_bookKeeping.soundMuted) {
        playExitSound(source);
    }
    exitFrontEnd();
}

void ExitSequence::exitFrontEnd() {
    runExitSequence(0);
}

void ExitSequence::exitAfterError() {
    runExitSequence(ui::kErrorExitStatus);
}

void ExitSequence::exitOnRequest() {
    runExitSequence(0, PowerOff::Never);
}

void ExitSequence::runExitSequence(int exitStatus, PowerOff powerOffRule) {
    SaveCfg(m_fs, m_appDir, m_bookKeeping, m_mpFX, m_saveFailures);
    callHook(m_previewHooks.KillExtras);
    if (m_settings.atiSwitcher) {
        startMonitor(m_keyChords);
    }
    if (m_startup.desktopWidth != m_settings.xres) {
        changeDisplayMode(m_display, m_startup.desktopWidth, m_startup.desktopHeight,
                          m_settings.bits, m_settings.refR);
    }
    if (m_settings.shutDownOnExit && powerOffRule == PowerOff::AsSet) {
        powerOff();
    }
    m_display.showTaskbar();
    // A supervisor or a script learns from the status that something was lost.
    m_loop.quit(m_saveFailures.any() ? ui::kErrorExitStatus : exitStatus);
}

} // namespace arv::frontend
