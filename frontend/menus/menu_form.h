// Form `frmMenu`: the settings menu over the browser. Seven items worked with the up, down,
// select and exit keys, the mouse or the joystick; each opens an option screen, the
// redefine-keys screen, starts a rescan or closes the menu.
#pragma once

#include "frontend/menus/menu_joystick.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

inline constexpr int kMenuItemCount = 7;

class MenuForm final : public ui::Form {
public:
    explicit MenuForm(FrontEnd& frontEnd);

    // Shows the menu created anew, its first item selected, with the keyboard focus.
    void open();
    // Gives the browser the focus and closes the menu.
    void close();

    int selection() const { return m_selection; }
    // Every item in the text colour, then the move sound.
    void refreshMenu();
    // Runs the selected item's action, then the command sound.
    void nextMenu();

private:
    void addItems();
    void loadForm();
    void activateForm();
    void keyDown(int keyCode);
    void step(int direction);
    void clicked(int item);
    void flashTick();
    void styleTick();
    void shootinput(int input);
    void runItem();

    FrontEnd& m_frontEnd;
    int m_selection = 1;
    int m_pulseStep = 0;
    MenuJoystick m_joystick;
};

} // namespace arv::frontend
