// What the four option screens of the settings menu share: the menu's panel, the frame, the
// flashing value, the keys and mouse rules, and the way back to the menu.
#include "frontend/menus/option_screen.h"

#include "frontend/browser/flasher.h"
#include "frontend/menus/menu_family.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// After load, the tinted backdrop waits this many milliseconds; the timtrans timer runs once and
// then stops itself.
constexpr ui::Milliseconds kStyleDelay = 50;

} // namespace

OptionScreen::OptionScreen(FrontEnd& frontEnd, std::string name, std::string flashedLabel,
                           FlashOnReturn flashOnReturn, Backdrop backdrop)
    : ui::Form(frontEnd.services.desktop, std::move(name)), m_frontEnd(frontEnd),
      m_flashedLabel(std::move(flashedLabel)), m_flashOnReturn(flashOnReturn) {
    // Shape1 is the panel's frame.
    addControl("Shape1", ui::ControlKind::Shape);
    // timhigh starts disabled; loadForm enables it, and activation or deactivation may restart or
    // stop it as m_flashOnReturn says.
    addTimer("timhigh", kMenuFlashInterval, false).onTick = [this] { flashTick(); };
    if (backdrop == Backdrop::Tinted) {
        // Only tinted screens own a style timer; for the others m_styleTimer stays null, and
        // loadForm checks for that.
        m_styleTimer = &addTimer("timtrans", kStyleDelay, false);
        m_styleTimer->onTick = [this] {
            // The timer is switched off before the backdrop is applied, so each load applies the
            // backdrop only once.
            m_styleTimer->setEnabled(false);
            applyMenuBackdrop(m_frontEnd, *this);
        };
    }
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onDeactivate = [this] { deactivateForm(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
    // A double-click anywhere on the form acts as the select key does.
    onDblClick = [this] { select(); };
    onMouseDown = [this](const ui::MouseEvent& event) {
        if (event.button == ui::MouseButton::Right) {
            // Only the right button goes back; other buttons on the form itself do nothing.
            back();
        }
    };
}

void OptionScreen::open() {
    // Unloading first makes show() load the form anew, so loadForm runs again and resets the flash
    // and the layout.
    unload();
    show();
    setFocus();
}

void OptionScreen::loadForm() {
    // The flash begins again from its first step on each load.
    m_pulseStep = 0;
    placeMenuPanel(m_frontEnd, *this);
    styleMenuForm(m_frontEnd, *this);
    layOut();
    // The flash starts on every load, whatever m_flashOnReturn says.
    timer("timhigh").setEnabled(true);
    if (m_styleTimer) {
        m_styleTimer->setEnabled(true);
    }
}

void OptionScreen::activateForm() {
    // Each activation closes the settings menu, so the menu and an option screen are never both
    // loaded after activation.
    m_frontEnd.menus.menu.unload();
    applyMenuTranslucency(m_frontEnd, *this);
    // Restarts always restarts the flash; RestartsIfPulsed restarts it only while
    // settings.pulseHighlight is set; Untouched never touches it.
    const bool restart =
        m_flashOnReturn == FlashOnReturn::Restarts ||
        (m_flashOnReturn == FlashOnReturn::RestartsIfPulsed && m_frontEnd.settings.pulseHighlight);
    if (restart) {
        timer("timhigh").setEnabled(true);
    }
}

void OptionScreen::deactivateForm() {
    // An Untouched flash is never stopped, which is why activation need not restart it.
    if (m_flashOnReturn != FlashOnReturn::Untouched) {
        timer("timhigh").setEnabled(false);
    }
}

void OptionScreen::keyDown(int keyCode) {
    const KeyBindings& keys = m_frontEnd.keys;
    // The bindings are checked in order up, down, select, exit, so a key bound to two actions does
    // only the first.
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
    // The menu is opened before this screen is unloaded.
    m_frontEnd.menus.menu.open();
    unload();
}

void OptionScreen::closeWithMenu() {
    // Both forms are unloaded and neither is shown, since the choice that calls this is followed
    // by a rebuild of the browser.
    m_frontEnd.menus.menu.unload();
    unload();
}

void OptionScreen::changeOnMouse(ui::Control& label, ValueMouse rule) {
    label.onMouseDown = [this, rule](const ui::MouseEvent& event) {
        // LeftUpOthersDown: left goes up, middle and right go down. RightDownOthersUp: right goes
        // down, left and middle go up.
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
    // Each tick hands the flashed label, the pulse step and the skin's highlight colour to
    // Flasher.
    Flasher(control(m_flashedLabel), m_pulseStep, m_frontEnd.skinScheme.highlightColour);
}

} // namespace arv::frontend
