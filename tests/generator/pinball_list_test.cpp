// Tests of the pinball launcher's table list.
#include "generator/pinball_list.h"

#include <sstream>

#include <gtest/gtest.h>

#include "tests/generator/generator_test_support.h"

namespace arv::generator::test {
namespace {

class PinballListTest : public GeneratorTest {};

TEST_F(PinballListTest, TablesBecomeRecords) {
    // Fields are separated by backslashes: the name, a second part of the name, two fields the
    // records do not show, then year, manufacturer and the kind of table. Lines end in CR LF.
    std::istringstream in("Attack\\from Mars\\x\\y\\1995\\Bally\\Historic\r\n"
                          "\r\n"
                          "Dream\\\\x\\y\\2004\\Home Made\\Original\r\n"
                          "Short\\\\x\r\n"
                          "Twin|Peaks\\\\x\\y\\1990\\A\\Original\r\n"
                          "-Minus\\\\x\\y\\1990\\A\\Original\r\n"
                          "Bar\\\\x\\y\\1991\\Data|East\\Original\r\n");
    RunContext run(fs, generatorFolder(), display);
    ListingReader listing(in, 0);
    getlistinfoVP(run, listing);
    const auto records = recordsOf(run.pending.masterListText());

    struct Case {
        const char* romName;
        const char* cloneOf;
        const char* year;
        const char* manufacturer;
        const char* category;
    };
    const Case cases[] = {
        {"Attack from Mars", "Attack", "1995", "Bally", "Pinball \\ Simulation"},
        {"Dream", "Dream", "2004", "Home Made", "Pinball \\ Original"},
        {"Short", "Short", "", "", "Pinball \\ Original"},
        {"Bar", "Bar", "1991", "Data/East", "Pinball \\ Original"},
    };
    // The blank line yields no record, and Twin|Peaks and -Minus are dropped, which leaves four
    // records.
    ASSERT_EQ(records.size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.romName);
        const GameRecord* record = find(records, c.romName);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->description, c.romName);
        EXPECT_EQ(record->cloneOf, c.cloneOf);
        EXPECT_EQ(record->year, c.year);
        EXPECT_EQ(record->manufacturer, c.manufacturer);
        EXPECT_EQ(record->emulator, "VisualPinball");
        EXPECT_EQ(record->category, c.category);
        EXPECT_EQ(record->verAdded, "????");
        EXPECT_EQ(record->driverStatus, "na");
        EXPECT_EQ(record->driverSource, "na");
    }
    EXPECT_TRUE(find(records, "Dream")->isParent());
    EXPECT_FALSE(find(records, "Attack from Mars")->isParent());
    EXPECT_EQ(display.captions.back(), "Parsing VisualPinball Dat File");
    EXPECT_EQ(run.unwritableSetNames, 2u) << "a \"|\" or a leading \"-\" in the set name";
}

} // namespace
} // namespace arv::generator::test
