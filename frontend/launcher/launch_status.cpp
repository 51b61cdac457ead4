// The launch's words on the status label.
#include "frontend/launcher/launch_status.h"

#include "frontend/presentation/main_form.h"

namespace arv::frontend {

LaunchStatus::LaunchStatus(MainForm& main) : m_main(main) {
    // Each tick of timLaunchError gives the label back through endShownForAWhile.
    m_main.timLaunchError().onTick = [this] { endShownForAWhile(); };
}

void LaunchStatus::show(const std::string& text) {
    ui::Control& status = m_main.statusLabel();
    status.setText(text);
    status.setVisible(true);
    status.bringToFront();
}

void LaunchStatus::clear() {
    ui::Control& status = m_main.statusLabel();
    status.setText("");
    status.setVisible(false);
}

void LaunchStatus::showForAWhile(const std::string& text) {
    const ui::Control& status = m_main.statusLabel();
    // The label's text and visibility are kept before the failure replaces them, so
    // endShownForAWhile can put them back.
    m_statusBefore = {status.text(), status.visible()};
    m_failureShown = text;
    show(text);
    m_main.timLaunchError().setEnabled(true);
}

void LaunchStatus::endShownForAWhile() {
    // The timer is switched off first, so it acts once per showForAWhile.
    m_main.timLaunchError().setEnabled(false);
    ui::Control& status = m_main.statusLabel();
    // If the label no longer shows the failure text, something else wrote it, and it is left as it
    // is.
    if (status.text() != m_failureShown) {
        return;
    }
    status.setText(m_statusBefore.text);
    status.setVisible(m_statusBefore.visible);
}

} // namespace arv::frontend
