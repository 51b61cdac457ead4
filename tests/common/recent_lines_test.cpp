/*
 * Checks that RecentLines trims in batches rather than per line. With a limit of 3 it keeps all of
 * the first six lines, and the seventh add leaves only the newest four, "4" to "7".
 */
#include "common/recent_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace arv {
namespace {

// Builds the expected lines, the decimal text of each number from "from" to "to" inclusive.
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> lines;
    for (int number = from; number <= to; ++number) {
        lines.push_back(std::to_string(number));
    }
    return lines;
}

TEST(RecentLinesTest, KeepsEveryLineUpToTwiceItsLimitThenOnlyTheNewest) {
    RecentLines record(3);
    for (int number = 1; number <= 6; ++number) {
        record.add(std::to_string(number));
    }
    EXPECT_EQ(record.lines(), numbers(1, 6));
    record.add("7");
    EXPECT_EQ(record.lines(), numbers(4, 7));
    for (int number = 8; number <= 1000; ++number) {
        record.add(std::to_string(number));
    }
    // After many adds only the bounds are checked: between 3 and 6 lines, ending with the newest.
    EXPECT_LE(record.lines().size(), 6u);
    EXPECT_EQ(record.lines().back(), "1000");
    EXPECT_GE(record.lines().size(), 3u);
}

} // namespace
} // namespace arv
