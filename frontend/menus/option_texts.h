// The text lines of the font-size and screensaver-delay screens: a caption on the menu's
// third row with the value right after its words, and a note on the fourth row.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

void layOutCaptionAndNote(FrontEnd& frontEnd, const ui::Form& form, ui::Control& caption,
                          ui::Control& note);
// The value stands on the caption's line, just after the caption's words, in the highlight
// colour.
void layOutValueAfter(FrontEnd& frontEnd, const ui::Form& form, const ui::Control& caption,
                      ui::Control& value);

} // namespace arv::frontend
