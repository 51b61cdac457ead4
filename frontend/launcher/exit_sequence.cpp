// The exit action and the exit sequence, in the order the machine is put back.
#include "frontend/launcher/exit_sequence.h"

#include "frontend/launcher/exit_sound.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

ExitSequence::ExitSequence(const Collaborators& with)
    : m_appDir(with.appDir), m_bookKeeping(with.bookKeeping), m_exitSound(with.exitSound),
      m_fs(with.fs), m_loop(with.loop), m_machineRestore(with.machineRestore), m_mpFX(with.mpFX),
      m_saveFailures(with.saveFailures) {}

void ExitSequence::exitWithSound(ExitSource source) {
    m_exitSound.play(source);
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
    m_machineRestore.restore(powerOffRule);
    // A supervisor or a script learns from the status that something was lost.
    m_loop.quit(m_saveFailures.any() ? ui::kErrorExitStatus : exitStatus);
}

} // namespace arv::frontend
