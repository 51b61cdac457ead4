// What the settings menu and its option screens share: their place over the browser, the
// frame and text styles of the skin, and the two see-through styles of MenuStyle.
#include "frontend/presentation/menu_family.h"

#include "common/ignore_failure.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr long long kTintedMenuStyle = 2;
constexpr long long kTranslucentMenuStyle = 3;
constexpr int kOpaque = 255;
constexpr double kPanelShare = 0.8;
constexpr double kPanelMargin = 0.1;
constexpr double kTextInset = 0.05;
constexpr double kTextShare = 0.9;
constexpr ui::Colour kWhite = ui::rgb(255, 255, 255);

} // namespace

MenuFamily::MenuFamily(const Collaborators& with)
    : m_desktop(with.desktop), m_main(with.main), m_settings(with.settings),
      m_skinScheme(with.skinScheme), m_windowEffects(with.windowEffects) {}

void MenuFamily::placeSettingsMenu(ui::Form& form) {
    const MainForm& main = m_main;
    form.move(kPanelMargin * main.width(), kPanelMargin * main.height(), kPanelShare * main.width(),
              kPanelShare * main.height());
}

void MenuFamily::placeMenuPanel(ui::Form& form) {
    const MainForm& main = m_main;
    const double width = kPanelShare * main.width();
    const double screenWidth = m_desktop.screenWidthPixels() * ui::kTwipsPerPixel;
    form.move((screenWidth - width) / 2, kPanelMargin * main.height(), width,
              kPanelShare * main.height());
}

double menuUnit(const ui::Form& form) {
    return form.height() / kMenuUnitsHigh;
}

double menuRowTop(const ui::Form& form, int item) {
    return 2 * item * menuUnit(form);
}

void MenuFamily::styleMenuForm(ui::Form& form, ui::Control& frame) {
    const SkinScheme& scheme = m_skinScheme;
    form.setBackColour(scheme.backColour);
    form.setPicture(nullptr, "");
    form.setOpacity(kOpaque);
    frame.move(0, 0, form.width(), form.height());
    frame.setBorderWidth(kMenuFrameWidth);
    frame.setBorderColour(scheme.highlightColour);
}

// The size follows the menu's height; on a turned screen the menu is narrow for it, so a text
// that would be cut shrinks until it fits.
void MenuFamily::styleMenuText(const ui::Form& form, ui::Control& label) {
    const SkinScheme& scheme = m_skinScheme;
    label.setFontFit(ui::FontFit::ShrinkToFit);
    label.setFont({scheme.listFont, kMenuFontPerUnit * menuUnit(form), false});
    label.setForeColour(scheme.textColour);
}

void MenuFamily::styleListSizedText(ui::Control& label) {
    const SkinScheme& scheme = m_skinScheme;
    label.setFont({scheme.listFont, scheme.listFontSize, false});
    label.setForeColour(scheme.highlightColour);
}

void placeOnRow(const ui::Form& form, ui::Control& label, int item) {
    label.move(kTextInset * form.width(), menuRowTop(form, item), kTextShare * form.width(),
               2 * menuUnit(form));
}

void MenuFamily::applyMenuTranslucency(ui::Form& form) {
    if (m_settings.menuStyle == kTranslucentMenuStyle) {
        form.setOpacity(static_cast<int>(m_skinScheme.menuAlpha));
    }
}

void MenuFamily::applyMenuBackdrop(ui::Form& form) {
    ui::WindowEffects* effects = m_windowEffects;
    if (m_settings.menuStyle != kTintedMenuStyle || !effects) {
        return;
    }
    const SkinScheme& scheme = m_skinScheme;
    // Without a copy of the screen the form keeps its plain back colour.
    ignoreFailure([&] {
        return effects->tintBackdrop(form, menuTint(scheme.backColour, scheme.textColour));
    });
}

ui::Colour menuTint(ui::Colour backColour, ui::Colour textColour) {
    return backColour == 0 || backColour == kWhite ? textColour : backColour;
}

} // namespace arv::frontend
