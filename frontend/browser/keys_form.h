// Form `Keys`: the redefine-keys screen. It asks for the twelve keys one after the other and
// stores each one at once, in memory and in the settings file, so a key works as soon as it
// is pressed.
#pragma once

#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

class KeysForm final : public ui::Form {
public:
    explicit KeysForm(FrontEnd& frontEnd);

    // Shows the screen at the first prompt with the keyboard focus.
    void open();

private:
    void loadForm();
    void resized();
    void keyDown(int keyCode);
    void showPrompt();
    void centreLabel();
    void finish();

    FrontEnd& m_frontEnd;
    int m_step = 0;
    int m_pulseStep = 0;
};

} // namespace arv::frontend
