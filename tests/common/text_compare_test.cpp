// Case-insensitive comparisons and space trimming for 8-bit names.
#include "common/text_compare.h"

#include <string>

#include <gtest/gtest.h>

namespace arv {
namespace {

// One row of a two-text case table: both texts and the expected result of the comparison.
struct PairCase {
    const char* a;
    const char* b;
    bool expected;
};

// "@" and "`", like "[" and "{", differ by 32, the ASCII case offset. A fold applied to every byte
// instead of only A–Z would wrongly match them.
TEST(TextCompareTest, EqualsIgnoreCaseFoldsOnlyLetters) {
    const PairCase cases[] = {
        {"AppDir", "appdir", true},
        {"SKIN.INI", "skin.ini", true},
        {"", "", true},
        {"abc", "abd", false},
        {"abc", "ab", false},
        // Neighbours of the letter ranges must not fold onto letters.
        {"@", "`", false},
        {"[", "{", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(equalsIgnoreCase(c.a, c.b), c.expected);
    }
}

// "ABC" and "abc" are less in neither order, so texts equal after folding never count as less. A
// shorter prefix such as "ab" sorts first.
TEST(TextCompareTest, LessIgnoreCaseOrdersByFoldedBytes) {
    const PairCase cases[] = {
        {"apple", "Banana", true},
        {"Banana", "apple", false},
        {"ABC", "abc", false},
        {"abc", "ABC", false},
        {"ab", "ABC", true},
        {"ABC", "ab", false},
        // Bytes above 127 sort after the letters, not before them.
        {"z", "\xE9", true},
        {"\xE9", "z", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " < " + c.b);
        EXPECT_EQ(lessIgnoreCase(c.a, c.b), c.expected);
    }
}

TEST(TextCompareTest, StartsAndEndsWithIgnoreCase) {
    EXPECT_TRUE(startsWithIgnoreCase("Tabulon.EXE", "tabulon"));
    EXPECT_FALSE(startsWithIgnoreCase("Tab", "tabulon"));
    EXPECT_TRUE(endsWithIgnoreCase("Tabulon.EXE", ".exe"));
    // A text shorter than the suffix never matches, even when its letters are the suffix's tail.
    EXPECT_FALSE(endsWithIgnoreCase("exe", ".exe"));
}

// Only the space character is trimmed: tabs at either end stay, and an all-space text becomes
// empty.
TEST(TextCompareTest, TrimSpacesRemovesOnlySpacesAtTheEnds) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"  a b  ", "a b"}, {"abc", "abc"}, {"   ", ""}, {"", ""}, {"\tx\t", "\tx\t"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("[") + c.text + "]");
        EXPECT_EQ(trimSpaces(c.text), c.expected);
    }
}

} // namespace
} // namespace arv
