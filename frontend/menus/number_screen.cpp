// An option screen holding one whole number that the up and down keys change.
#include "frontend/menus/number_screen.h"

#include <limits>
#include <string>

#include "frontend/media/sound_effects.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// Rows count from the top of the menu panel that placeOnRow lays out; the caption takes the third
// row and the note the fourth, so the value, which follows the caption's words, sits on the third
// row too.
constexpr int kCaptionRow = 3;
constexpr int kNoteRow = 4;
// Unlike the caption and value labels, whose names come from the design, the note's name is the
// same on every number screen.
constexpr const char* kNoteLabel = "lblNote";

} // namespace

NumberScreen::NumberScreen(const OptionScreen::Collaborators& screen, const Collaborators& with,
                           const NumberScreenDesign& design)
    : OptionScreen(screen, design.form, design.valueLabel, design.flashOnReturn, Backdrop::Tinted),
      m_appDir(with.appDir), m_bookKeeping(with.bookKeeping), m_fs(with.fs),
      m_saveFailures(with.saveFailures), m_mpFX(with.mpFX), m_soundEffects(with.soundEffects),
      m_menuFamily(screen.menuFamily), m_skinScheme(screen.skinScheme), m_design(design),
      m_value(design.lowest) {
    // All three labels are added here, once per form object, so that layOut can later find them by
    // name through control() on every load.
    addControl(design.caption, ui::ControlKind::Label).setText(design.captionText);
    addControl(kNoteLabel, ui::ControlKind::Label).setText(design.noteText);
    // Clicks on the value follow the design's rule: up() or down(), with the same bounds and sound
    // as the keys.
    changeOnMouse(addControl(design.valueLabel, ui::ControlKind::Label), design.valueMouse);
}

void NumberScreen::layOut() {
    // Reread on every load, so a value moved with up or down but never selected is dropped the
    // next time the screen is opened.
    m_value = currentValue();
    layOutCaptionAndNote();
    layOutValue();
    // The text is set only after the value label has been styled and moved.
    showValue();
}

void NumberScreen::up() {
    // highest() defaults to the largest long long, so the increment can never overflow.
    if (m_value < highest()) {
        ++m_value;
        showValue();
    }
    // The pop sounds even at the limit, when the value does not move.
    m_soundEffects.PlayPop();
}

void NumberScreen::down() {
    // With a lowest of -1, down at -1 leaves the value and its text unchanged and only plays the
    // pop.
    if (m_value > m_design.lowest) {
        --m_value;
        showValue();
    }
    m_soundEffects.PlayPop();
}

long long NumberScreen::highest() const {
    return std::numeric_limits<long long>::max();
}

void NumberScreen::select() {
    m_soundEffects.PlayCom();
    // The confirming sound comes first, so it plays before whatever the subclass does with the
    // choice.
    choose(m_value);
}

void NumberScreen::saveBookKeeping() {
    SaveCfg(m_fs, m_appDir, m_bookKeeping, m_mpFX, m_saveFailures);
}

void NumberScreen::showValue() {
    // std::to_string writes the plain decimal form, so -1 shows as "-1" with no other marking.
    control(m_design.valueLabel).setText(std::to_string(m_value));
}

void NumberScreen::layOutCaptionAndNote() {
    ui::Control& caption = control(m_design.caption);
    ui::Control& note = control(kNoteLabel);
    placeOnRow(*this, caption, kCaptionRow);
    m_menuFamily.styleMenuText(*this, caption);
    placeOnRow(*this, note, kNoteRow);
    m_menuFamily.styleMenuText(*this, note);
}

// A fixed left in twips would fall inside the caption's words on any screen wider than the
// design, so the value follows the words instead.
void NumberScreen::layOutValue() {
    const ui::Control& caption = control(m_design.caption);
    ui::Control& value = control(m_design.valueLabel);
    m_menuFamily.styleMenuText(*this, value);
    value.setForeColour(m_skinScheme.highlightColour);
    // Example: a 3000-twip caption whose words measure 1800 puts the value at the caption's left
    // plus 1800, 1200 twips wide, on the same top and height.
    const ui::Twips words = caption.measureText().width;
    value.move(caption.left() + words, caption.top(), caption.width() - words, caption.height());
}

} // namespace arv::frontend
