// The launch in its order: silence and "Loading", the launch sound, the command line, "Get
// Ready", the blocking run, then the browser back, the launch log and the music.
#include "frontend/launcher/launcher.h"

#include <optional>
#include <string>

#include "frontend/launcher/after_launch.h"
#include "frontend/launcher/game_run.h"
#include "frontend/launcher/launch_preparation.h"

namespace arv::frontend {

Launcher::Launcher(const Collaborators& with)
    : m_afterLaunch(with.afterLaunch), m_gameRun(with.gameRun), m_hooks(with.hooks),
      m_preparation(with.preparation) {}

void Launcher::runEmu() {
    m_preparation.prepare();
    const GameRecord row = m_gameRun.selectedRow();
    if (const std::optional<std::string> why = m_gameRun.refusalFor(row)) {
        m_afterLaunch.refused(*why);
        return;
    }
    const GameRun::Ran ran = m_gameRun.run(row, m_preparation.exitButtonMask());
    if (m_afterLaunch.ran(ran) && m_hooks.afterGamePlayed) {
        m_hooks.afterGamePlayed(row, ran.result.runTime);
    }
}

} // namespace arv::frontend
