// What the four option screens of the settings menu share: the menu's panel, the frame, the
// flashing value, the keys and mouse rules, and the way back to the menu.
#pragma once

#include <string>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class MenuFamily;
struct KeyBindings;
class MenuForm;
struct Settings;
struct SkinScheme;

// What activation does to the flash after the screen lost activation.
enum class FlashOnReturn {
    Untouched,        // the flash never stops
    Restarts,         // stopped on deactivation, started on activation
    RestartsIfPulsed, // stopped on deactivation, started only when the skin pulses
};

// Whether the screen gets the tinted backdrop of MenuStyle 2.
enum class Backdrop { None, Tinted };

// What a mouse button on the value does.
enum class ValueMouse {
    LeftUpOthersDown,
    RightDownOthersUp,
};

class OptionScreen : public ui::Form {
public:
    struct Collaborators {
        ui::Desktop& desktop;
        KeyBindings& keys;
        MenuFamily& menuFamily;
        MenuForm& menu;
        Settings& settings;
        SkinScheme& skinScheme;
    };

    // Shows the screen loaded anew with the keyboard focus.
    void open();

protected:
    OptionScreen(const Collaborators& with, std::string name, std::string flashedLabel,
                 FlashOnReturn flashOnReturn, Backdrop backdrop);

    // Places the screen's texts and shows its value; the panel is placed already.
    virtual void layOut() = 0;
    virtual void up() {}
    virtual void down() {}
    virtual void select() = 0;
    // The settings menu again, created anew, and this screen closed.
    void back();
    // The settings menu again, created anew; this screen stays as it is.
    void showMenu();
    // Closes the settings menu and this screen, for a choice that rebuilds the browser.
    void closeWithMenu();
    // A mouse button on `label` changes the value as `rule` says.
    void changeOnMouse(ui::Control& label, ValueMouse rule);

private:
    // The panel's frame and the timer that flashes the chosen text.
    ui::Control& frame() const { return control("Shape1"); }
    ui::Timer& timhigh() const { return timer("timhigh"); }
    void loadForm();
    void activateForm();
    void deactivateForm();
    void keyDown(int keyCode);
    void flashTick();

    KeyBindings& m_keys;
    MenuFamily& m_menuFamily;
    MenuForm& m_menu;
    Settings& m_settings;
    SkinScheme& m_skinScheme;
    std::string m_flashedLabel;
    FlashOnReturn m_flashOnReturn;
    ui::Timer* m_styleTimer = nullptr;
    int m_pulseStep = 0;
};

} // namespace arv::frontend
