// Reading skin description values by position, with their types and the failure latch.
#include <gtest/gtest.h>

#include "frontend/presentation/skin_values.h"

namespace arv::frontend {
namespace {

TEST(SkinValuesTest, ReadsEachTypeInOrder) {
    // Fields are split on commas and line ends, with surrounding spaces dropped; the quoted font
    // name keeps its comma.
    SkinValueReader reader(std::string("  12.5 , 3.5,2.5\r\n\"Arial, Bold\",#TRUE#\n"
                                       "True,false,0,7,,list , -1\r\nyes"));
    double number = 0;
    double whole = 0;
    double rounded = 0;
    std::string font;
    bool flags[5] = {};
    double empty = 9;
    std::string style;
    bool minusOne = false;
    EXPECT_TRUE(reader.readNumber(number));
    EXPECT_TRUE(reader.readInteger(whole));
    EXPECT_TRUE(reader.readInteger(rounded));
    EXPECT_TRUE(reader.readText(font));
    for (bool& flag : flags) {
        EXPECT_TRUE(reader.readFlag(flag));
    }
    EXPECT_TRUE(reader.readNumber(empty));
    EXPECT_TRUE(reader.readText(style));
    EXPECT_TRUE(reader.readFlag(minusOne));

    EXPECT_EQ(number, 12.5);
    // readInteger rounds halves to the even neighbour: 3.5 gives 4 and 2.5 gives 2.
    EXPECT_EQ(whole, 4);
    EXPECT_EQ(rounded, 2);
    EXPECT_EQ(font, "Arial, Bold");
    // Flags: #TRUE# and True are true, false and 0 are false, and 7, a nonzero number, is true.
    EXPECT_TRUE(flags[0]);
    EXPECT_TRUE(flags[1]);
    EXPECT_FALSE(flags[2]);
    EXPECT_FALSE(flags[3]);
    EXPECT_TRUE(flags[4]);
    // The empty field between 7 and list reads as 0, and "list " loses its trailing space.
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(style, "list");
    EXPECT_TRUE(minusOne);

    // After -1 only "yes" remains, which readFlag does not accept.
    bool unreadable = true;
    EXPECT_FALSE(reader.readFlag(unreadable));
    EXPECT_TRUE(unreadable) << "a failed read leaves the variable as it was";
}

TEST(SkinValuesTest, OnceAReadFailsEveryLaterReadFails) {
    struct Case {
        std::optional<std::string> text;
        const char* why;
    };
    // Each input fails the first read and latches the reader, so the second read fails too and
    // neither variable changes.
    const Case cases[] = {
        {std::nullopt, "missing file"},
        {std::string("abc,5\r\n"), "a number field holding text"},
        {std::string(""), "end of file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SkinValueReader reader(c.text);
        double first = -1;
        double second = -1;
        EXPECT_FALSE(reader.readNumber(first));
        EXPECT_FALSE(reader.readNumber(second));
        EXPECT_EQ(first, -1);
        EXPECT_EQ(second, -1);
        EXPECT_TRUE(reader.failed());
    }
}

// A blank line is an empty value, but the CRs of one line end never are.
TEST(SkinValuesTest, EveryKindOfLineEndSeparatesOnce) {
    struct Case {
        const char* text;
        double values[3];
    };
    // \n, \r\n, \r, \r\r and \r\r\n each count as one line end. Two \r\n in a row leave a blank
    // line between them, read as 0, and so does a comma just before a line end.
    const Case cases[] = {
        {"1\n2\n3", {1, 2, 3}},      {"1\r\n2\r\n3", {1, 2, 3}},     {"1\r2\r3", {1, 2, 3}},
        {"1\r\r2\r\r3", {1, 2, 3}},  {"1\r\r\n2\r\r\n3", {1, 2, 3}}, {"1\r\n\r\n2,3", {1, 0, 2}},
        {"1,\r\n2\r\n3", {1, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        SkinValueReader reader{std::string(c.text)};
        for (double expected : c.values) {
            double value = -1;
            EXPECT_TRUE(reader.readNumber(value));
            EXPECT_EQ(value, expected);
        }
    }
}

TEST(SkinValuesTest, WholeNumbersBeyondAnIntFailLikeText) {
    struct Case {
        const char* text;
        bool readsAsInteger;
        bool readsAsWholePart;
    };
    // readInteger rounds to an int: 2147483647.4 rounds to the largest int and passes, while
    // 2147483647.6 rounds past it and fails as text does, latching the reader and leaving the
    // variable. readWholePart drops the fraction, so only whole parts outside the int range, such
    // as 2147483648, fail it.
    const Case cases[] = {
        {"2147483647.4", true, true}, {"2147483647.6", false, true}, {"-2147483648.4", true, true},
        {"2147483648", false, false}, {"99999999999", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double rounded = -1;
        int whole = -1;
        SkinValueReader integers{std::string(c.text) + ",5"};
        SkinValueReader wholeParts{std::string(c.text) + ",5"};
        EXPECT_EQ(integers.readInteger(rounded), c.readsAsInteger);
        EXPECT_EQ(wholeParts.readWholePart(whole), c.readsAsWholePart);
        EXPECT_EQ(integers.failed(), !c.readsAsInteger);
        if (!c.readsAsInteger) {
            EXPECT_EQ(rounded, -1);
        }
    }
}

// The value that stopped the reading is kept with its line, counted as the reader counts line
// ends; running past the end of the file names nothing.
TEST(SkinValuesTest, TheValueThatStopsTheReadingIsNamedWithItsLine) {
    struct Case {
        const char* text;
        int reads;
        std::optional<SkinValueReader::UnreadableValue> expected;
    };
    const Case cases[] = {
        {"1\r\n2\r\n4200,19x20,900\r\n", 5, SkinValueReader::UnreadableValue{3, "19x20"}},
        {"1\r2\r\r\n3\nx\n", 4, SkinValueReader::UnreadableValue{4, "x"}},
        {"1,2\r\n", 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SkinValueReader reader{std::string(c.text)};
        double value = 0;
        for (int read = 0; read < c.reads; ++read) {
            reader.readNumber(value);
        }
        EXPECT_TRUE(reader.failed());
        ASSERT_EQ(reader.unreadable().has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(reader.unreadable()->line, c.expected->line);
            EXPECT_EQ(reader.unreadable()->text, c.expected->text);
        }
    }
}

} // namespace
} // namespace arv::frontend
