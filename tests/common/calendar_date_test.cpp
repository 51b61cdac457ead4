// Dates written month/day/year: only days that exist are read, and they are written back the
// same way.
#include <gtest/gtest.h>

#include "common/calendar_date.h"

namespace arv {
namespace {

TEST(CalendarDateTest, ReadsOnlyDaysThatExistInTheirExactForm) {
    struct Case {
        const char* text;
        std::optional<CalendarDate> date;
    };
    const Case cases[] = {
        {"12/25/2026", CalendarDate{2026, 12, 25}},
        {"02/29/2028", CalendarDate{2028, 2, 29}},
        {"02/29/2000", CalendarDate{2000, 2, 29}},
        {"02/29/1900", std::nullopt},
        {"04/31/2026", std::nullopt},
        {"13/01/2026", std::nullopt},
        {"00/10/2026", std::nullopt},
        {"1/05/2026", std::nullopt},
        {"12-25-2026", std::nullopt},
        {"12/25/26", std::nullopt},
        {"+1/25/2026", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseMonthDayYear(c.text), c.date);
        if (c.date) {
            EXPECT_EQ(monthDayYear(*c.date), c.text);
        }
    }
}

} // namespace
} // namespace arv
