// The machine put back, in the order it was taken.
#include "frontend/launcher/machine_restore.h"

#include "frontend/launcher/shutdown.h"
#include "frontend/presentation/display_mode.h"
#include "frontend/presentation/display_switcher.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"

namespace arv::frontend {

MachineRestore::MachineRestore(const Collaborators& with)
    : m_desktop(with.desktop), m_display(with.display), m_keyChords(with.keyChords),
      m_power(with.power), m_previewHooks(with.previewHooks), m_settings(with.settings),
      m_startup(with.startup) {}

void MachineRestore::powerOff() {
    ShutdownError error;
    // On failure the error's description goes to a message box, and restore goes on to the
    // taskbar.
    if (!shutdownSystem(m_power, error)) {
        m_desktop.messageBox(error.description);
    }
}

// PowerOff::Never skips the power-off even with shutDownOnExit set. The taskbar comes back last in
// every case.
void MachineRestore::restore(PowerOff powerOffRule) {
    callHook(m_previewHooks.KillExtras);
    if (m_settings.atiSwitcher) {
        startMonitor(m_keyChords);
    }
    // Only widths are compared. A desktop 1920 wide against an xres of 640 sets the startup width
    // and height back, with the set bits and refresh rate.
    if (m_startup.desktopWidth != m_settings.xres) {
        changeDisplayMode(m_display, m_startup.desktopWidth, m_startup.desktopHeight,
                          m_settings.bits, m_settings.refR);
    }
    if (m_settings.shutDownOnExit && powerOffRule == PowerOff::AsSet) {
        powerOff();
    }
    m_display.showTaskbar();
}

} // namespace arv::frontend
