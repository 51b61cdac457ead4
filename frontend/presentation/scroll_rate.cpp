// The intervals of the browser's repeat timers follow the list scroll rate setting.
#include "frontend/presentation/scroll_rate.h"

#include "frontend/presentation/main_form.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr long long kSlowestUnchangedRate = 16;

struct RateFactor {
    const char* timer;
    double factor;
};

constexpr RateFactor kListTimers[] = {
    {"timUp", 1.0},    {"timdown", 1.0}, {"timleft", 0.3},
    {"timright", 0.3}, {"timPp", 1.5},   {"timNp", 1.5},
};

} // namespace

void setSRate(MainForm& main, long long listScrollRate) {
    if (listScrollRate < kSlowestUnchangedRate) {
        return;
    }
    const double rate = static_cast<double>(listScrollRate);
    for (const RateFactor& entry : kListTimers) {
        ui::Timer& timer = main.timer(entry.timer);
        timer.setInterval(roundHalfToEven(rate * entry.factor));
        timer.setEnabled(false);
    }
    main.timjoy().setInterval(roundHalfToEven(rate * 3));
}

} // namespace arv::frontend
