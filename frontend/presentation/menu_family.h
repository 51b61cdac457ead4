// What the settings menu and its option screens share: their place over the browser, the
// frame and text styles of the skin, and the two see-through styles of MenuStyle.
#pragma once

#include <string>

#include "platform/ui/control.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/window_effects.h"

namespace arv::frontend {

class MainForm;
struct Settings;
struct SkinScheme;

inline constexpr ui::Milliseconds kMenuFlashInterval = 150;
inline constexpr int kMenuFrameWidth = 5;
// The menu's rows: item i (1..7) stands at 2 × i units, a unit being 1/16 of its height.
inline constexpr int kMenuUnitsHigh = 16;
inline constexpr double kMenuFontPerUnit = 0.06;

double menuUnit(const ui::Form& form);
// Top of the menu row `item` (1..7) on a form of the family.
double menuRowTop(const ui::Form& form, int item);

// Places a label on the row of `item`, 0.05 of the width in and 0.9 wide, two units high.
void placeOnRow(const ui::Form& form, ui::Control& label, int item);

// The backdrop's tint: the back colour, or the text colour when the back colour is pure
// black or pure white (a tint that would leave nothing or change nothing).
ui::Colour menuTint(ui::Colour backColour, ui::Colour textColour);

class MenuFamily final {
public:
    struct Collaborators {
        ui::Desktop& desktop;
        MainForm& main;
        Settings& settings;
        SkinScheme& skinScheme;
        ui::WindowEffects* windowEffects;
    };

    explicit MenuFamily(const Collaborators& with);

    // The settings menu: 0.8 of the browser's size, 0.1 of its width and height in from the
    // browser's top-left corner.
    void placeSettingsMenu(ui::Form& form);
    // The option screens: the settings menu's size and top, centred across the screen.
    void placeMenuPanel(ui::Form& form);
    // The form in the skin's back colour with its `frame` in the highlight colour; a form
    // loaded anew starts opaque and without the backdrop of an earlier opening.
    void styleMenuForm(ui::Form& form, ui::Control& frame);
    // A plain text line of the family: the list font at 0.06 units, in the text colour.
    void styleMenuText(const ui::Form& form, ui::Control& label);
    // A text in the list font at the list size, in the highlight colour.
    void styleListSizedText(ui::Control& label);
    // MenuStyle 3: the form drawn at the skin's opacity. Called on activation.
    void applyMenuTranslucency(ui::Form& form);
    // MenuStyle 2: what lies under the form, tinted, as its backdrop. Called once, shortly
    // after the form opens.
    void applyMenuBackdrop(ui::Form& form);

private:
    ui::Desktop& m_desktop;
    MainForm& m_main;
    Settings& m_settings;
    SkinScheme& m_skinScheme;
    ui::WindowEffects* m_windowEffects;
};

} // namespace arv::frontend
