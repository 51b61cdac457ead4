// The browser's repeat timers: started by a key-down, stepping at their ticks, stopped by any
// key-up.
#include "frontend/browser/repeat_timers.h"

#include <algorithm>

#include "frontend/browser/navigation.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// Each repeating command's timer and the step of its ticks.
struct RepeatRow {
    BrowserCommand command;
    // A MainForm accessor giving the command's timer; the constructor calls it once per row.
    ui::Timer& (MainForm::*timer)() const;
    void (Navigation::*step)();
};

// The one table that both `repeats` and the constructor read, so a command listed here is both
// reported as repeating and wired to its timer and step.
constexpr RepeatRow kRepeatRows[] = {
    {BrowserCommand::RowUp, &MainForm::timUp, &Navigation::rowUpTick},
    {BrowserCommand::RowDown, &MainForm::timdown, &Navigation::rowDownTick},
    {BrowserCommand::PageBack, &MainForm::timleft, &Navigation::pageBackTick},
    {BrowserCommand::PageOn, &MainForm::timright, &Navigation::pageOnTick},
    {BrowserCommand::DirectoryBack, &MainForm::timPp, &Navigation::directoryBackTick},
    {BrowserCommand::DirectoryOn, &MainForm::timNp, &Navigation::directoryOnTick},
};

} // namespace

RepeatTimers::RepeatTimers(const Collaborators& with)
    : m_main(with.main), m_navigation(with.navigation), m_settings(with.settings) {
    for (const RepeatRow& row : kRepeatRows) {
        wire(row.command, (m_main.*row.timer)(), row.step);
    }
}

bool RepeatTimers::repeats(BrowserCommand command) {
    return std::any_of(std::begin(kRepeatRows), std::end(kRepeatRows),
                       [command](const RepeatRow& row) { return row.command == command; });
}

void RepeatTimers::wire(BrowserCommand command, ui::Timer& timer, Step step) {
    m_timers.push_back({command, &timer, step});
    // The tick first ends any hold delay, so from the first repeat on the timer runs at its own
    // interval, then steps.
    timer.onTick = [this, &timer, step] {
        endHoldDelay(timer);
        (m_navigation.*step)();
    };
}

void RepeatTimers::start(BrowserCommand command) {
    const auto entry = std::find_if(m_timers.begin(), m_timers.end(), [&](const RepeatTimer& each) {
        return each.command == command;
    });
    // A command with no wired timer is ignored.
    if (entry == m_timers.end()) {
        return;
    }
    ui::Timer& timer = *entry->timer;
    if (timer.enabled()) {
        return;
    }
    // Without StepOnPress the first step waits for the timer's first tick, one interval after the
    // press.
    if (!m_settings.stepOnPress) {
        timer.setEnabled(true);
        return;
    }
    // The timer's own interval is kept aside and replaced by the hold delay, then the press steps
    // at once. With an interval of 50 ms, steps come at 0 ms, at 400 ms, where the 50 ms is
    // restored, and then at that interval.
    m_heldBack.push_back({&timer, timer.interval()});
    timer.setInterval(kStepOnPressHoldDelay);
    timer.setEnabled(true);
    (m_navigation.*entry->step)();
}

// Each timer is stopped and any held-back interval restored, so a key released before the hold
// delay ends leaves no 400 ms interval behind for the next press.
void RepeatTimers::stopAll() {
    for (const RepeatTimer& each : m_timers) {
        each.timer->setEnabled(false);
        endHoldDelay(*each.timer);
    }
}

// A timer with no held-back entry is left as it is, so every tick after the first finds nothing to
// do.
void RepeatTimers::endHoldDelay(ui::Timer& timer) {
    const auto held = std::find_if(m_heldBack.begin(), m_heldBack.end(),
                                   [&](const HeldBack& entry) { return entry.timer == &timer; });
    if (held != m_heldBack.end()) {
        timer.setInterval(held->interval);
        m_heldBack.erase(held);
    }
}

} // namespace arv::frontend
