// The intervals of the browser's repeat timers follow the list scroll rate setting.
#include "frontend/presentation/scroll_rate.h"

#include "frontend/presentation/main_form.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// A rate below this returns at once, leaving every timer's interval and enabled state as they
// were.
constexpr long long kSlowestUnchangedRate = 16;

struct RateFactor {
    // A MainForm accessor for one timer, so the table below can walk all six list timers.
    ui::Timer& (MainForm::*timer)() const;
    double factor;
};

constexpr RateFactor kListTimers[] = {
    {&MainForm::timUp, 1.0},    {&MainForm::timdown, 1.0}, {&MainForm::timleft, 0.3},
    {&MainForm::timright, 0.3}, {&MainForm::timPp, 1.5},   {&MainForm::timNp, 1.5},
};

} // namespace

void setSRate(MainForm& main, long long listScrollRate) {
    if (listScrollRate < kSlowestUnchangedRate) {
        return;
    }
    const double rate = static_cast<double>(listScrollRate);
    for (const RateFactor& entry : kListTimers) {
        ui::Timer& timer = (main.*entry.timer)();
        // Example: a rate of 20 gives intervals of 20, 20, 6, 6, 30 and 30, in the table's order.
        timer.setInterval(roundHalfToEven(rate * entry.factor));
        timer.setEnabled(false);
    }
    // The joystick timer gets only its new interval (60 for a rate of 20); its enabled state is
    // left alone.
    main.timjoy().setInterval(roundHalfToEven(rate * 3));
}

} // namespace arv::frontend
