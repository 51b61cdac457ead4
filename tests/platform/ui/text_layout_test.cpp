// Line breaks of label texts with the fake measurer, 100 twips to the character.
#include "platform/ui/text_layout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/fake_graphics.h"

namespace arv::ui {
namespace {

// With the fake measurer at 100 per character, a width of 0 turns wrapping off; "one two" is 700,
// exactly the width 700, so it fits. "abcdefghij" is 1000, wider than 500, and stays whole on its
// own line. CR LF and LF alone both end a line, empty lines are kept, and empty text gives one
// empty line.
TEST(TextLayoutTest, LinesBreakAtLineEndsAndWithAWidthAtBlanks) {
    struct Case {
        const char* name;
        const char* text;
        Twips width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no width, no wrapping", "one two three\r\nfour", 0, {"one two three", "four"}},
        {"a line as wide as the width fits", "one two three", 700, {"one two", "three"}},
        {"a word wider than the width keeps a line", "abcdefghij xy", 500, {"abcdefghij", "xy"}},
        {"line ends and empty lines stay", "aa bb\r\n\r\ncc", 300, {"aa", "bb", "", "cc"}},
        {"LF alone ends a line too", "aa\nbb", 0, {"aa", "bb"}},
        {"empty text is one empty line", "", 500, {""}},
    };
    test::FakeTextMeasurer measurer;
    const FontSpec font{"Arial", 8, false};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layOutLines(measurer, font, c.text, c.width), c.lines);
    }
}

TEST(TextLayoutTest, LinesMeasureOneUnderTheOther) {
    test::FakeTextMeasurer measurer;
    const FontSpec font{"Arial", 8, false};
    const TextExtent extent = measureLines(measurer, font, {"abc", "", "abcde"});
    // The width is that of the widest line, "abcde" at 5 × 100 = 500, and the three lines, the
    // empty one included, stack to a height of 600.
    EXPECT_DOUBLE_EQ(extent.width, 500);
    EXPECT_DOUBLE_EQ(extent.height, 600);
}

} // namespace
} // namespace arv::ui
