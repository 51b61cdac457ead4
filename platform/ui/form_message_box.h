// Message boxes drawn by the program's own forms: a cabinet has no desktop to show the
// system's, so the text and an OK button are a modal form in front of everything.
#pragma once

#include <string_view>

#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"

namespace arv::ui {

class FormMessageBox final : public MessageBoxPresenter {
public:
    FormMessageBox(Desktop& desktop, EventLoop& loop, Joystick& joystick);

    // Returns once Enter, Space or Esc is pressed, OK is clicked or a joystick button is
    // pressed (one already held when the box opens counts only after its release). Only
    // input and the box itself run meanwhile; the caller goes on where it stopped.
    void showMessage(std::string_view text) override;

private:
    Desktop& m_desktop;
    EventLoop& m_loop;
    Joystick& m_joystick;
};

} // namespace arv::ui
