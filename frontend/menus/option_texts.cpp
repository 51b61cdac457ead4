// The text lines of the font-size and screensaver-delay screens: a caption on the menu's
// third row with the value right after its words, and a note on the fourth row.
#include "frontend/menus/option_texts.h"

#include "frontend/menus/menu_family.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr int kCaptionRow = 3;
constexpr int kNoteRow = 4;

} // namespace

void layOutCaptionAndNote(FrontEnd& frontEnd, const ui::Form& form, ui::Control& caption,
                          ui::Control& note) {
    placeOnRow(form, caption, kCaptionRow);
    styleMenuText(frontEnd, form, caption);
    placeOnRow(form, note, kNoteRow);
    styleMenuText(frontEnd, form, note);
}

// A fixed left in twips would fall inside the caption's words on any screen wider than the
// design, so the value follows the words instead.
void layOutValueAfter(FrontEnd& frontEnd, const ui::Form& form, const ui::Control& caption,
                      ui::Control& value) {
    styleMenuText(frontEnd, form, value);
    value.setForeColour(frontEnd.skinScheme.highlightColour);
    const ui::Twips words = caption.measureText().width;
    value.move(caption.left() + words, caption.top(), caption.width() - words, caption.height());
}

} // namespace arv::frontend
