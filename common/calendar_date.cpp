// A day of the calendar and its month/day/year text, the form dates are tested and typed in.
#include "common/calendar_date.h"

#include <charconv>
#include <cstdio>

namespace arv {

namespace {

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not, because it divides by 100 but not by
// 400.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `month` must already be 1..12 to index the table. parseMonthDayYear makes sure of this by
    // checking the range before it calls here.
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Exactly `digits` decimal digits.
std::optional<int> fixedNumber(std::string_view text, std::size_t digits) {
    int value = 0;
    // The width is checked first, so "5" for a two-digit field fails even though it would parse.
    if (text.size() != digits) {
        return std::nullopt;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes a leading '-', so "-1" parses to -1 and is refused here. A stop before the
    // end, as in "1a", is refused by the ptr check.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string monthDayYear(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
    return text;
}

std::optional<CalendarDate> parseMonthDayYear(std::string_view text) {
    // The slashes must sit at fixed places, so "1/5/2026" fails on its length alone.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') {
        return std::nullopt;
    }
    const auto month = fixedNumber(text.substr(0, 2), 2);
    const auto day = fixedNumber(text.substr(3, 2), 2);
    const auto year = fixedNumber(text.substr(6, 4), 4);
    // The || stops at the first failure, so the month is known to be 1..12 before daysInMonth
    // indexes its table. "02/29/2023" fails against 28 days; "02/29/2024" passes.
    if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 ||
        *day > daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    return CalendarDate{*year, *month, *day};
}

} // namespace arv
