// A calendar that stands on one day at one time until a test moves it.
#pragma once

#include "platform/calendar.h"

namespace arv::test {

class FixedCalendar final : public Calendar {
public:
    LocalTime now() const override { return time; }

    // An ordinary day, no holiday.
    LocalTime time{.date = {.year = 2026, .month = 6, .day = 15}, .secondOfDay = 12 * 3600};
};

} // namespace arv::test
