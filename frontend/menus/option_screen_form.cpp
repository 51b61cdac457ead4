// What the four option screens of the settings menu share: the menu's panel, the frame, the
// flashing value, the keys and mouse rules, and the way back to the menu.
#include "frontend/menus/option_screen_form.h"

#include "frontend/menus/menu_form.h"
#include "frontend/presentation/flasher.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// The delay, in milliseconds, between a tinted screen's load and the moment its backdrop is
// applied; the timtrans timer fires once per load.
constexpr ui::Milliseconds kStyleDelay = 50;

} // namespace

OptionScreen::OptionScreen(const Collaborators& with, std::string name, std::string flashedLabel,
                           FlashOnReturn flashOnReturn, Backdrop backdrop)
    : ui::Form(with.desktop, std::move(name)), m_keys(with.keys), m_menuFamily(with.menuFamily),
      m_menu(with.menu), m_settings(with.settings), m_skinScheme(with.skinScheme),
      m_flashedLabel(std::move(flashedLabel)), m_flashOnReturn(flashOnReturn) {
    // The frame control; loadForm gets it back through frame() and passes it to styleMenuForm.
    addControl("Shape1", ui::ControlKind::Shape);
    // Created disabled; loadForm starts it, and activateForm and deactivateForm may restart or
    // stop it.
    addTimer("timhigh", kMenuFlashInterval, false).onTick = [this] { flashTick(); };
    // Screens without a tinted backdrop get no style timer, and m_styleTimer stays null for them.
    if (backdrop == Backdrop::Tinted) {
        m_styleTimer = &addTimer("timtrans", kStyleDelay, false);
        m_styleTimer->onTick = [this] {
            // The timer stops itself before the backdrop is applied, so the backdrop is applied
            // once per load, not every 50 ms.
            m_styleTimer->setEnabled(false);
            m_menuFamily.applyMenuBackdrop(*this);
        };
    }
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onDeactivate = [this] { deactivateForm(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
    // A double-click on the form chooses, just like the select key.
    onDblClick = [this] { select(); };
    onMouseDown = [this](const ui::MouseEvent& event) {
        if (event.button == ui::MouseButton::Right) {
            // A right click on the form leaves for the menu; other buttons do nothing here.
            back();
        }
    };
}

void OptionScreen::open() {
    // Unloading before show() forces a fresh load, so loadForm resets the pulse step and lays the
    // screen out again.
    unload();
    show();
    setFocus();
}

void OptionScreen::loadForm() {
    // Each load starts the flash from its first step.
    m_pulseStep = 0;
    m_menuFamily.placeMenuPanel(*this);
    m_menuFamily.styleMenuForm(*this, frame());
    // layOut runs only after the panel is placed and styled, because the subclasses place their
    // texts on rows of that panel.
    layOut();
    timhigh().setEnabled(true);
    if (m_styleTimer) {
        m_styleTimer->setEnabled(true);
    }
}

void OptionScreen::activateForm() {
    // On activation the settings menu is unloaded, whichever way this screen was reached.
    m_menu.unload();
    m_menuFamily.applyMenuTranslucency(*this);
    // Example: a RestartsIfPulsed screen with pulseHighlight off stays unflashed after a return;
    // with pulseHighlight on, the flash starts again.
    const bool restart =
        m_flashOnReturn == FlashOnReturn::Restarts ||
        (m_flashOnReturn == FlashOnReturn::RestartsIfPulsed && m_settings.pulseHighlight);
    if (restart) {
        timhigh().setEnabled(true);
    }
}

void OptionScreen::deactivateForm() {
    // Untouched screens keep flashing while inactive; the other two stop here and rely on
    // activation to restart.
    if (m_flashOnReturn != FlashOnReturn::Untouched) {
        timhigh().setEnabled(false);
    }
}

void OptionScreen::keyDown(int keyCode) {
    const KeyBindings& keys = m_keys;
    // The actions are matched in the order up, down, select, exit; a key bound to more than one
    // does only the first.
    if (keyCode == keys.upKey) {
        up();
    } else if (keyCode == keys.downKey) {
        down();
    } else if (keyCode == keys.selectKey) {
        select();
    } else if (keyCode == keys.exitKey) {
        back();
    }
}

void OptionScreen::back() {
    // The menu is opened first and this screen is unloaded after it.
    showMenu();
    unload();
}

void OptionScreen::showMenu() {
    // Unlike back(), this screen is left loaded; a caller that wants it gone unloads it itself.
    m_menu.open();
}

void OptionScreen::closeWithMenu() {
    // Neither form is shown again afterwards; the caller goes on to rebuild the browser.
    m_menu.unload();
    unload();
}

void OptionScreen::changeOnMouse(ui::Control& label, ValueMouse rule) {
    label.onMouseDown = [this, rule](const ui::MouseEvent& event) {
        // LeftUpOthersDown sends left up and the other buttons down; RightDownOthersUp sends right
        // down and the other buttons up.
        const bool goesUp = rule == ValueMouse::LeftUpOthersDown
                                ? event.button == ui::MouseButton::Left
                                : event.button != ui::MouseButton::Right;
        if (goesUp) {
            up();
        } else {
            down();
        }
    };
}

void OptionScreen::flashTick() {
    // Flasher receives the flashed label, the pulse step and the skin's highlight colour on every
    // tick.
    Flasher(control(m_flashedLabel), m_pulseStep, m_skinScheme.highlightColour);
}

} // namespace arv::frontend
