// The display as the start-up takes it over.
#include "frontend/startup/startup_display.h"

#include "frontend/presentation/display_mode.h"
#include "frontend/presentation/display_switcher.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"

namespace arv::frontend {

StartupDisplay::StartupDisplay(const Collaborators& with)
    : m_appDir(with.appDir), m_display(with.display), m_fs(with.fs), m_keyChords(with.keyChords),
      m_settings(with.settings), m_startup(with.startup) {}

void StartupDisplay::takeOver() {
    m_display.hideTaskbar();
    switchDisplayMode();
}

// Runs once per run: displayModeSet is set even when no switch happens, so a second call neither
// records the desktop's size again nor switches again.
void StartupDisplay::switchDisplayMode() {
    StartupState& startup = m_startup;
    if (startup.displayModeSet) {
        return;
    }
    const ui::DisplayMode desktopMode = m_display.desktopMode();
    startup.desktopWidth = desktopMode.width;
    startup.desktopHeight = desktopMode.height;
    Settings& settings = m_settings;
    OpenINI(m_fs, m_appDir, settings);
    // Switches only when the width differs from the desktop's and both sizes are positive; e.g.
    // 800 by 600 on a 1920-wide desktop switches, while 1920 by 1080 or 0 by 0 leaves the mode
    // alone.
    if (settings.xres != startup.desktopWidth && settings.xres > 0 && settings.yres > 0) {
        changeDisplayMode(m_display, settings.xres, settings.yres, settings.bitsa, settings.refRa);
    }
    startup.displayModeSet = true;
}

void StartupDisplay::switchToTv() {
    OpenINI(m_fs, m_appDir, m_settings);
    if (m_settings.atiSwitcher) {
        startTv(m_keyChords);
    }
}

} // namespace arv::frontend
