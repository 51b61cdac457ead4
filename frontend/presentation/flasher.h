// The flash of a selected or editable text on the menu screens: the highlight colour taken
// as one packed number and scaled by 1/8, 1/4, 1/2, 1, 1, 1/2, 1/4, then a step unchanged.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/graphics.h"

namespace arv::frontend {

// One 150 ms step of the cycle; `pulseStep` is the form's own, 0 .. 7.
void Flasher(ui::Control& text, int& pulseStep, ui::Colour highlightColour);

} // namespace arv::frontend
