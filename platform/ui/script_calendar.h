// The calendar of a scripted run: the system's date until a script line sets another, and a
// time of day that follows the virtual clock from midnight, so a run's times repeat exactly.
#pragma once

#include <optional>

#include "platform/calendar.h"
#include "platform/ui/clock.h"

namespace arv::ui {

class ScriptCalendar final : public Calendar {
public:
    ScriptCalendar(const Calendar& system, const Clock& clock) : m_system(system), m_clock(clock) {}

    LocalTime now() const override;
    void setDate(const CalendarDate& date) { m_date = date; }

private:
    const Calendar& m_system;
    const Clock& m_clock;
    std::optional<CalendarDate> m_date;
};

} // namespace arv::ui
