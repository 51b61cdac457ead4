// The browser's repeat timers: started by a key-down, stepping at their ticks, stopped by any
// key-up.
#include "frontend/browser/repeat_timers.h"

#include <algorithm>

#include "frontend/browser/navigation.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

RepeatTimers::RepeatTimers(const Collaborators& with)
    : m_main(with.main), m_navigation(with.navigation), m_settings(with.settings) {
    wire(m_main.timUp(), &Navigation::rowUpTick);
    wire(m_main.timdown(), &Navigation::rowDownTick);
    wire(m_main.timleft(), &Navigation::pageBackTick);
    wire(m_main.timright(), &Navigation::pageOnTick);
    wire(m_main.timPp(), &Navigation::directoryBackTick);
    wire(m_main.timNp(), &Navigation::directoryOnTick);
}

void RepeatTimers::wire(ui::Timer& timer, Step step) {
    m_timers.push_back({&timer, step});
    timer.onTick = [this, &timer, step] {
        endHoldDelay(timer);
        (m_navigation.*step)();
    };
}

void RepeatTimers::start(ui::Timer& timer) {
    if (timer.enabled()) {
        return;
    }
    if (!m_settings.stepOnPress) {
        timer.setEnabled(true);
        return;
    }
    m_heldBack.push_back({&timer, timer.interval()});
    timer.setInterval(kStepOnPressHoldDelay);
    timer.setEnabled(true);
    const auto entry = std::find_if(m_timers.begin(), m_timers.end(),
                                    [&](const RepeatTimer& each) { return each.timer == &timer; });
    (m_navigation.*entry->step)();
}

void RepeatTimers::stopAll() {
    for (const RepeatTimer& each : m_timers) {
        each.timer->setEnabled(false);
        endHoldDelay(*each.timer);
    }
}

void RepeatTimers::endHoldDelay(ui::Timer& timer) {
    const auto held = std::find_if(m_heldBack.begin(), m_heldBack.end(),
                                   [&](const HeldBack& entry) { return entry.timer == &timer; });
    if (held != m_heldBack.end()) {
        timer.setInterval(held->interval);
        m_heldBack.erase(held);
    }
}

} // namespace arv::frontend
