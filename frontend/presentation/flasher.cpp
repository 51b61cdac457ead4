// The flash of a selected or editable text on the menu screens: the highlight colour taken
// as one packed number and scaled by 1/8, 1/4, 1/2, 1, 1, 1/2, 1/4, then a step unchanged.
#include "frontend/presentation/flasher.h"

#include <array>

#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr std::array kFlashFactors = {0.125, 0.25, 0.5, 1.0, 1.0, 0.5, 0.25};

} // namespace

void Flasher(ui::Control& text, int& pulseStep, ui::Colour highlightColour) {
    if (pulseStep < 0 || pulseStep >= static_cast<int>(kFlashFactors.size())) {
        pulseStep = 0;
        return;
    }
    const double factor = kFlashFactors[static_cast<std::size_t>(pulseStep)];
    text.setForeColour(
        static_cast<ui::Colour>(roundHalfToEven(static_cast<double>(highlightColour) * factor)));
    ++pulseStep;
}

} // namespace arv::frontend
