// The browser's repeat timers `timUp`, `timdown`, `timleft`, `timright`, `timPp` and `timNp`:
// a key-down starts one, its ticks step, and a key-up stops them all. Normally the first step
// comes one interval after the press; with [SpecialOptions] StepOnPress the press steps at
// once and a held key repeats only after a hold delay.
#pragma once

#include <vector>

#include "frontend/state/browser_command.h"
#include "platform/ui/event_loop.h"

namespace arv::ui {
class Timer;
}

namespace arv::frontend {

class MainForm;
class Navigation;
struct Settings;

// How long a key must be held under StepOnPress before it repeats.
inline constexpr ui::Milliseconds kStepOnPressHoldDelay = 400;

class RepeatTimers final {
public:
    struct Collaborators {
        MainForm& main;
        Navigation& navigation;
        Settings& settings;
    };

    explicit RepeatTimers(const Collaborators& with);

    // Whether the command steps under a repeat timer.
    static bool repeats(BrowserCommand command);
    // A key-down of the command's key. A timer already running (the keyboard repeating a held
    // key) goes on as it was, so a repeat never steps by itself.
    void start(BrowserCommand command);
    void stopAll();

private:
    using Step = void (Navigation::*)();
    struct RepeatTimer {
        BrowserCommand command;
        ui::Timer* timer;
        Step step;
    };
    struct HeldBack {
        ui::Timer* timer;
        ui::Milliseconds interval;
    };

    void wire(BrowserCommand command, ui::Timer& timer, Step step);
    // The first repeat after the hold delay: the timer goes back to its own interval.
    void endHoldDelay(ui::Timer& timer);

    MainForm& m_main;
    Navigation& m_navigation;
    Settings& m_settings;
    std::vector<RepeatTimer> m_timers;
    std::vector<HeldBack> m_heldBack;
};

} // namespace arv::frontend
