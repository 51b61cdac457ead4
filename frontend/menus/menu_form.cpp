// The menu's items, the flash of the chosen one, and the keys, mouse and joystick that work
// them.
#include "frontend/menus/menu_form.h"

#include <array>
#include <functional>
#include <string>

#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/keys_form.h"
#include "frontend/browser/upper_case.h"
#include "frontend/media/sound_effects.h"
#include "frontend/menus/menu_hooks.h"
#include "frontend/presentation/flasher.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// One-shot delay: the timer started at the end of loadForm ticks once, and styleTick switches it
// off before applying the backdrop, so the backdrop goes on after the load has finished laying out
// the items.
constexpr ui::Milliseconds kStyleDelay = 5;
// While the menu is active the joystick is polled every 50 ms, and each poll acts on inputs newly
// pushed since the previous one.
constexpr ui::Milliseconds kJoystickInterval = 50;

} // namespace

// Showing another form takes the focus from the menu, which closes it.
const MenuForm::Item MenuForm::kItems[kMenuItemCount] = {
    {"lblFs", "Font Size", &MenuForm::openFontSize},
    {"lblGL", "Generate Gamelist", &MenuForm::openGenerate},
    {"lblRL", "Rescan For Roms", &MenuForm::rescan},
    {"lblRK", "ReDefine Keys", &MenuForm::redefineKeys},
    {"lblSS", "ScreenSaver", &MenuForm::openScreensaver},
    {"lblSk", "Skins", &MenuForm::openSkins},
    {"lblEx", "Exit", &MenuForm::close},
};

// Items are numbered from 1 to kMenuItemCount, so item 1 is kItems[0] and item 7 is kItems[6];
// callers pass only numbers in that range.
ui::Control& MenuForm::itemLabel(const ui::Form& form, int item) {
    return form.control(kItems[static_cast<std::size_t>(item - 1)].label);
}

// All three timers start disabled: load starts the style delay, and activation starts the flash
// and the joystick poll.
MenuForm::MenuForm(const Collaborators& with)
    : ui::Form(with.desktop, "frmMenu"), m_catalogueView(with.catalogueView),
      m_joystick(with.joystick), m_keys(with.keys), m_keysForm(with.keysForm), m_main(with.main),
      m_menuFamily(with.menuFamily), m_menuHooks(with.menuHooks), m_previewHooks(with.previewHooks),
      m_settings(with.settings), m_skinScheme(with.skinScheme), m_soundEffects(with.soundEffects) {
    addItems();
    addControl("Shape1", ui::ControlKind::Shape);
    addTimer("timhigh", kMenuFlashInterval, false).onTick = [this] { flashTick(); };
    addTimer("timtrans", kStyleDelay, false).onTick = [this] { styleTick(); };
    addTimer("timjoy", kJoystickInterval, false).onTick = [this] {
        m_menuJoystick.poll(m_joystick.state(), [this](int input) { shootinput(input); });
    };
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onDeactivate = [this] { timer("timjoy").setEnabled(false); };
    // Losing the focus unloads the menu, so any item that shows another form closes the menu as a
    // side effect.
    onLostFocus = [this] { unload(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
}

void MenuForm::addItems() {
    for (int item = 1; item <= kMenuItemCount; ++item) {
        const Item& design = kItems[static_cast<std::size_t>(item - 1)];
        ui::Control& label = addControl(design.label, ui::ControlKind::Label);
        label.setText(design.caption);
        label.setAlignment(ui::TextAlignment::Centre);
        label.onClick = [this, item] { clicked(item); };
    }
}

// The unload first makes the show run loadForm again, so the menu always opens with item 1
// selected and the flash reset.
void MenuForm::open() {
    unload();
    show();
    setFocus();
}

void MenuForm::close() {
    m_main.setFocus();
    unload();
}

// refreshMenu also plays the pop sound, so each opening of the menu is heard once.
void MenuForm::loadForm() {
    callHook(m_previewHooks.KillExtras);
    m_selection = 1;
    m_pulseStep = 0;
    m_menuFamily.placeSettingsMenu(*this);
    m_menuFamily.styleMenuForm(*this, control("Shape1"));
    for (int item = 1; item <= kMenuItemCount; ++item) {
        ui::Control& label = itemLabel(*this, item);
        placeOnRow(*this, label, item);
        m_menuFamily.styleMenuText(*this, label);
    }
    refreshMenu();
    timer("timtrans").setEnabled(true);
}

// The joystick is polled whenever the menu is active, so a cabinet without a keyboard can
// work it.
void MenuForm::activateForm() {
    timer("timhigh").setEnabled(true);
    m_menuJoystick.prime(m_joystick.state());
    timer("timjoy").setEnabled(true);
    m_menuFamily.applyMenuTranslucency(*this);
}

void MenuForm::styleTick() {
    timer("timtrans").setEnabled(false);
    m_menuFamily.applyMenuBackdrop(*this);
}

void MenuForm::refreshMenu() {
    for (int item = 1; item <= kMenuItemCount; ++item) {
        itemLabel(*this, item).setForeColour(m_skinScheme.textColour);
    }
    m_soundEffects.PlayPop();
}

void MenuForm::keyDown(int keyCode) {
    const KeyBindings& keys = m_keys;
    if (keyCode == keys.exitKey) {
        close();
    } else if (keyCode == keys.upKey) {
        step(-1);
    } else if (keyCode == keys.downKey) {
        step(1);
    } else if (keyCode == keys.selectKey) {
        nextMenu();
    }
}

// Wraps around: from 1 with -1 gives (0-1+7)%7+1 = 7, and from 7 with +1 gives (6+1+7)%7+1 = 1.
// Adding kMenuItemCount keeps the left operand non-negative, because % of a negative number stays
// negative in C++.
void MenuForm::step(int direction) {
    m_selection = (m_selection - 1 + direction + kMenuItemCount) % kMenuItemCount + 1;
    refreshMenu();
}

// A click selects, repaints and runs the item in one go; there is no separate confirm step.
void MenuForm::clicked(int item) {
    m_selection = item;
    refreshMenu();
    nextMenu();
}

// A steady highlight when the skin asks for no pulse, otherwise one step of the flash.
void MenuForm::flashTick() {
    ui::Control& label = itemLabel(*this, m_selection);
    const SkinScheme& scheme = m_skinScheme;
    if (!m_settings.pulseHighlight) {
        label.setForeColour(scheme.highlightColour);
        return;
    }
    Flasher(label, m_pulseStep, scheme.highlightColour);
}

// One poll can deliver several pushes, and an earlier one such as EXIT may already have unloaded
// the menu, so later pushes are dropped. The action name is upper-cased, so its case does not
// matter, and unknown names do nothing.
void MenuForm::shootinput(int input) {
    if (!loaded()) {
        return;
    }
    const std::string action = upperCase(m_keys.joystickActions[static_cast<std::size_t>(input)]);
    if (action == "UP") {
        step(-1);
    } else if (action == "DOWN") {
        step(1);
    } else if (action == "SELECT") {
        nextMenu();
    } else if (action == "EXIT") {
        close();
    }
}

// The item runs before the sound, so the command sound plays even when the item has already
// unloaded the menu.
void MenuForm::nextMenu() {
    runItem();
    m_soundEffects.PlayCom();
}

void MenuForm::runItem() {
    std::invoke(kItems[static_cast<std::size_t>(m_selection - 1)].action, *this);
}

void MenuForm::openFontSize() {
    callHook(m_menuHooks.openFontSize);
}

void MenuForm::openGenerate() {
    callHook(m_menuHooks.openGenerate);
}

// The menu is unloaded before the rescan and the browser takes the focus after it.
void MenuForm::rescan() {
    unload();
    m_catalogueView.refreshIt();
    m_main.setFocus();
}

void MenuForm::redefineKeys() {
    m_keysForm.open();
}

void MenuForm::openScreensaver() {
    callHook(m_menuHooks.openScreensaver);
}

void MenuForm::openSkins() {
    callHook(m_menuHooks.openSkins);
}

} // namespace arv::frontend
