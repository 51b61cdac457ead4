// The blocking run of a child program with the screen handed over to it.
#include "frontend/launcher/screen_hand_over.h"

#include <utility>

#include "frontend/state/settings.h"

namespace arv::frontend {

ScreenHandOver::ScreenHandOver(const Collaborators& with)
    : m_display(with.display), m_loop(with.loop), m_processRunner(with.processRunner),
      m_quitSignals(with.quitSignals), m_settings(with.settings) {}

RunResult ScreenHandOver::runHandingOverScreen(std::vector<std::string> arguments,
                                               std::function<bool()> stopWhen) {
    // The window is drawn once before the screen is yielded, so the latest status text is drawn
    // before the program takes the screen.
    m_loop.draw();
    m_display.yieldScreen();
    ShellOptions options{windowStyleForLaunchStyle(m_settings.launchStyle), {}};
    options.waitForItsGroup = true;
    // Capturing stopWhen by reference holds because run blocks inside this call. A null
    // quitSignals or an empty stopWhen is skipped.
    options.stopWhen = [this, &stopWhen] {
        return (m_quitSignals && m_quitSignals->requested()) || (stopWhen && stopWhen());
    };
    RunResult result = m_processRunner.run(std::move(arguments), options);
    // The screen is taken back whether or not the program started.
    m_display.reclaimScreen();
    return result;
}

} // namespace arv::frontend
