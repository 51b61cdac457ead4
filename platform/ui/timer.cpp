// A form's timer: an interval in milliseconds, an enabled flag and a tick handler. Enabling
// it or changing its interval starts a fresh interval, as desktop timers do.
#include "platform/ui/timer.h"

namespace arv::ui {

Timer::Timer(const Clock& clock, std::string name, Milliseconds interval, bool enabled)
    : m_clock(clock), m_name(std::move(name)), m_interval(interval), m_enabled(enabled) {
    restart();
}

void Timer::setInterval(Milliseconds interval) {
    m_interval = interval;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == m_enabled) {
        return;
    }
    m_enabled = enabled;
    restart();
}

void Timer::restart() {
    m_due = m_clock.now() + m_interval;
}

void Timer::tick() {
    restart();
    if (m_running || !onTick) {
        return;
    }
    m_running = true;
    onTick();
    m_running = false;
}

} // namespace arv::ui
