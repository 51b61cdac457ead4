// Tests of how settings text becomes numbers and flags, and how numbers are written back.
#include "shared/profile_values.h"

#include <string>

#include <gtest/gtest.h>

namespace arv {
namespace {

TEST(ProfileValuesTest, ParsesLeadingNumber) {
    struct Case {
        std::string text;
        double number;
        long long whole;
        bool flag;
        bool startsWithNumber;
        bool isNumber;
    };
    const Case cases[] = {
        {"12abc", 12, 12, true, true, false},
        {"-3.5x", -3.5, -4, true, true, false},
        {"yes", 0, 0, false, false, false},
        {".5", 0.5, 0, true, true, true},
        {"", 0, 0, false, false, false},
        {"+7", 7, 7, true, true, true},
        {"  1024  ", 1024, 1024, true, true, true},
        {"2.5", 2.5, 2, true, true, true},
        {"3.5", 3.5, 4, true, true, true},
        {"-2.5", -2.5, -2, true, true, true},
        {"2.51", 2.51, 3, true, true, true},
        {"0.4", 0.4, 0, true, true, true},
        {"-1", -1, -1, true, true, true},
        {"0", 0, 0, false, true, true},
        {"1.2.3", 1.2, 1, true, true, false},
        {"1e3", 1, 1, true, true, false},
        {"- 5", 0, 0, false, false, false},
        {".", 0, 0, false, false, false},
        {"-.", 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text + "\"");
        EXPECT_DOUBLE_EQ(parseNumber(c.text), c.number);
        EXPECT_EQ(parseWholeNumber(c.text), c.whole);
        EXPECT_EQ(parseFlag(c.text), c.flag);
        EXPECT_EQ(startsWithNumber(c.text), c.startsWithNumber);
        EXPECT_EQ(isNumber(c.text), c.isNumber);
    }
}

// Fractions are cut toward zero, so -7.9 gives -7 and 2147483647.9 gives the int maximum. Anything
// past the int range, up to a 401-digit number, gives 0, as does text with no number.
TEST(ProfileValuesTest, NumbersOutOfTheRangeOfAnIntNeverReachACast) {
    struct Case {
        std::string text;
        int value;
    };
    const Case cases[] = {
        {"38", 38},
        {"-7.9", -7},
        {"2147483647.9", 2147483647},
        {"-2147483648.9", -2147483648},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999", 0},
        {"12345678901234567890.5", 0},
        {"1" + std::string(400, '0'), 0},
        {"up", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text: \"" + c.text.substr(0, 30) + "\"");
        EXPECT_EQ(parseIntOrZero(c.text), c.value);
    }
}

// Output has no trailing zeros, and negative zero is written as 0. 0.1 + 0.2 comes out as 0.3,
// which still reads back equal within EXPECT_DOUBLE_EQ's tolerance.
TEST(ProfileValuesTest, FormatsNumbersWithoutTrailingZeros) {
    struct Case {
        double value;
        std::string text;
    };
    const Case cases[] = {
        {-600, "-600"},
        {2.5, "2.5"},
        {300, "300"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1234567.25, "1234567.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatNumber(c.value), c.text);
        EXPECT_DOUBLE_EQ(parseNumber(formatNumber(c.value)), c.value);
    }
}

// True is written as -1, and parseFlag reads each formatted flag back to its original value.
TEST(ProfileValuesTest, FlagsWriteAsMinusOneAndZero) {
    EXPECT_EQ(formatFlag(true), "-1");
    EXPECT_EQ(formatFlag(false), "0");
    EXPECT_TRUE(parseFlag(formatFlag(true)));
    EXPECT_FALSE(parseFlag(formatFlag(false)));
}

} // namespace
} // namespace arv
