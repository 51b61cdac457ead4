// Form `frmMenu`: the settings menu over the browser. Seven items worked with the up, down,
// select and exit keys, the mouse or the joystick; each opens an option screen, the
// redefine-keys screen, starts a rescan or closes the menu.
#pragma once

#include "frontend/menus/menu_joystick.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/joystick.h"

namespace arv::frontend {

class CatalogueView;
class FrontEnd;
class KeysForm;
class MenuFamily;
class SoundEffects;
struct BrowserHooks;
struct KeyBindings;
struct MenuHooks;
struct PreviewHooks;
struct Settings;
struct SkinScheme;

inline constexpr int kMenuItemCount = 7;

class MenuForm final : public ui::Form {
public:
    struct Collaborators {
        CatalogueView& catalogueView;
        ui::Desktop& desktop;
        ui::Joystick& joystick;
        KeyBindings& keys;
        KeysForm& keysForm;
        ui::Form& main;
        MenuFamily& menuFamily;
        MenuHooks& menuHooks;
        PreviewHooks& previewHooks;
        Settings& settings;
        SkinScheme& skinScheme;
        SoundEffects& soundEffects;
    };

    explicit MenuForm(const Collaborators& with);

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
    // An item of the menu: its label control, its text and what choosing it does.
    struct Item {
        const char* label;
        const char* caption;
        void (MenuForm::*action)();
    };
    static const Item kItems[kMenuItemCount];

    static ui::Control& itemLabel(const ui::Form& form, int item);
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
    void openFontSize();
    void openGenerate();
    void rescan();
    void redefineKeys();
    void openScreensaver();
    void openSkins();

    CatalogueView& m_catalogueView;
    ui::Joystick& m_joystick;
    MenuJoystick m_menuJoystick;
    KeyBindings& m_keys;
    KeysForm& m_keysForm;
    ui::Form& m_main;
    MenuFamily& m_menuFamily;
    MenuHooks& m_menuHooks;
    PreviewHooks& m_previewHooks;
    Settings& m_settings;
    SkinScheme& m_skinScheme;
    SoundEffects& m_soundEffects;
    int m_selection = 1;
    int m_pulseStep = 0;
};

} // namespace arv::frontend
