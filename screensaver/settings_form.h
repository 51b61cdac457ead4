// The settings dialog `Settings`: the folder of the front end's dirs.ini in `txtPath`, the
// picture interval in `txtRotSpeed`, and the button that saves them.
#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::screensaver {

class SettingsForm final : public ui::Form {
public:
    // Centred on the screen, the focus in `txtPath`.
    explicit SettingsForm(ui::Desktop& desktop);

    ui::Control& txtPath() const { return m_txtPath; }
    ui::Control& txtRotSpeed() const { return m_txtRotSpeed; }
    // The default button: Enter anywhere in the dialog presses it.
    ui::Control& cmdOk() const { return m_cmdOk; }

private:
    ui::Control& addLabel(const char* name, const char* text, ui::Twips top);
    ui::Control& addTextBox(const char* name, ui::Twips top);

    ui::Control& m_txtPath;
    ui::Control& m_txtRotSpeed;
    ui::Control& m_cmdOk;
};

} // namespace arv::screensaver
