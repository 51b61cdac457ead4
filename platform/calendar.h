// The date and time of day where the machine stands. Programs get this service injected, so a
// script or a test can say which day it is.
#pragma once

#include "common/calendar_date.h"

namespace arv {

struct LocalTime {
    CalendarDate date;
    int secondOfDay = 0; // 0..86399
};

class Calendar {
public:
    virtual ~Calendar() = default;
    virtual LocalTime now() const = 0;
    CalendarDate today() const { return now().date; }
};

} // namespace arv
