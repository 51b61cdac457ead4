// The calendar of a scripted run: the system's date until a script line sets another, and a
// time of day that follows the virtual clock from midnight, so a run's times repeat exactly.
#include "platform/ui/script_calendar.h"

namespace arv::ui {

LocalTime ScriptCalendar::now() const {
    constexpr Milliseconds kDay = 24 * 60 * 60 * 1000;
    return {.date = m_date ? *m_date : m_system.today(),
            .secondOfDay = static_cast<int>(m_clock.now() % kDay / 1000)};
}

} // namespace arv::ui
