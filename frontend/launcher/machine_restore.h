// The machine put back as the front end found it: the previews stopped, the display switcher
// back on the monitor, the desktop's display mode, the power-off when set, the taskbar.
#pragma once

#include "platform/key_chords.h"
#include "platform/power.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"

namespace arv::frontend {

struct PreviewHooks;
struct Settings;
struct StartupState;

class MachineRestore final {
public:
    struct Collaborators {
        ui::Desktop& desktop;
        ui::Display& display;
        KeyChordSender& keyChords;
        PowerService& power;
        PreviewHooks& previewHooks;
        Settings& settings;
        StartupState& startup;
    };

    enum class PowerOff { AsSet, Never };

    explicit MachineRestore(const Collaborators& with);

    void restore(PowerOff powerOffRule);

private:
    // A refused shutdown would leave the cabinet with no taskbar and no way out, so
    // the reason is shown and the exit goes on.
    void powerOff();

    ui::Desktop& m_desktop;
    ui::Display& m_display;
    KeyChordSender& m_keyChords;
    PowerService& m_power;
    PreviewHooks& m_previewHooks;
    Settings& m_settings;
    StartupState& m_startup;
};

} // namespace arv::frontend
