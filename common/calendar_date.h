// A day of the calendar and its month/day/year text, the form dates are tested and typed in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arv {

struct CalendarDate {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    bool operator==(const CalendarDate&) const = default;
};

// "MM/DD/YYYY": two-digit month and day, four-digit year.
std::string monthDayYear(const CalendarDate& date);

// A date that exists, written MM/DD/YYYY; nothing for anything else ("02/30/2026", "1/5/2026").
std::optional<CalendarDate> parseMonthDayYear(std::string_view text);

} // namespace arv
