// The system's local date and time.
#include "platform/posix/local_calendar.h"

#include <ctime>

namespace arv {

LocalTime LocalCalendar::now() const {
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0; 13:05:30 gives secondOfDay 47130.
    localtime_r(&seconds, &local);
    return {.date = {.year = local.tm_year + 1900, .month = local.tm_mon + 1, .day = local.tm_mday},
            .secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec};
}

} // namespace arv
