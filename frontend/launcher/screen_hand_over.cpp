// The blocking run of a child program with the screen handed over to it.
#include "frontend/launcher/screen_hand_over.h"

#include "frontend/state/settings.h"

namespace arv::frontend {

ScreenHandOver::ScreenHandOver(const Collaborators& with)
    : m_display(with.display), m_loop(with.loop), m_processRunner(with.processRunner),
      m_settings(with.settings) {}

bool ScreenHandOver::runHandingOverScreen(std::string_view commandLine) {
    m_loop.draw();
    m_display.yieldScreen();
    const ShellOptions options{windowStyleForLaunchStyle(m_settings.launchStyle), {}};
    const bool started = m_processRunner.ShellAndWait(commandLine, options);
    m_display.reclaimScreen();
    return started;
}

} // namespace arv::frontend
