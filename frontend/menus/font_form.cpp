// Form `frmFont`: the list's font size. 0 stands for the skin's own size; a choice rebuilds
// the browser in the new size.
#include "frontend/menus/font_form.h"

#include "frontend/menus/display_teardown.h"
#include "frontend/presentation/list_font_limit.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr NumberScreenDesign kDesign = {
    .form = "frmFont",
    .caption = "lblFs",
    .captionText = "Font Size =   ",
    .noteText = "(Set to 0 for Default)",
    .valueLabel = "lblSize",
    .lowest = 0,
    .flashOnReturn = FlashOnReturn::Restarts,
    .valueMouse = ValueMouse::LeftUpOthersDown,
};

} // namespace

FontForm::FontForm(const OptionScreen::Collaborators& screen,
                   const NumberScreen::Collaborators& number, DisplayTeardown& displayTeardown)
    : NumberScreen(screen, number, kDesign), m_displayTeardown(displayTeardown),
      m_skinScheme(screen.skinScheme) {}

long long FontForm::currentValue() const {
    return bookKeeping().savedListFontSize;
}

// Larger sizes would not show one whole row of the list.
long long FontForm::highest() const {
    return largestListFontSize(desktop(), m_skinScheme.listFont);
}

// The browser is torn down and the start-up builds it again with the new size; 0 lets the
// skin's own size apply.
void FontForm::choose(long long value) {
    m_skinScheme.listFontSize = static_cast<double>(value);
    bookKeeping().savedListFontSize = value;
    saveBookKeeping();
    closeWithMenu();
    m_displayTeardown.KillDisplay();
}

} // namespace arv::frontend
