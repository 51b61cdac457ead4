// A form's timer: an interval in milliseconds, an enabled flag and a tick handler. Enabling
// it or changing its interval starts a fresh interval, as desktop timers do.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/clock.h"

namespace arv::ui {

class Timer final {
public:
    Timer(const Clock& clock, std::string name, Milliseconds interval, bool enabled);

    const std::string& name() const { return m_name; }
    Milliseconds interval() const { return m_interval; }
    void setInterval(Milliseconds interval);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // When the next tick is due; only meaningful while enabled with an interval above 0.
    Milliseconds due() const { return m_due; }
    bool isArmed() const { return m_enabled && m_interval > 0; }

    // Runs the handler unless it is already running (a handler that pumps events must not
    // be re-entered by its own timer), then schedules the next tick from now.
    void tick();

    std::function<void()> onTick;

private:
    void restart();

    const Clock& m_clock;
    std::string m_name;
    Milliseconds m_interval;
    bool m_enabled;
    Milliseconds m_due = 0;
    bool m_running = false;
};

} // namespace arv::ui
