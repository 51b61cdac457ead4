// Tests of MAME's XML listing read into records, through the listing's own parser and through
// the expat adapter alike.
#include "generator/mame_xml_listing.h"

#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "generator/expat/expat_xml_parser.h"
#include "generator/listing_xml_parser.h"
#include "tests/generator/generator_test_support.h"

namespace arv::generator::test {
namespace {

// Six machines: pacman is a clone with two displays and a repeated control, sf2 is a parent with
// character references, several controls, service and tilt, quiet has only a description, and
// neogeo, z80 and sys are the BIOS, device and non-runnable machines the listing must leave out.
constexpr std::string_view kListing = R"(<?xml version="1.0"?>
<!DOCTYPE mame [
<!ELEMENT mame (machine+)>
	<!ATTLIST machine isdevice (yes|no) "no">
	<!ATTLIST machine runnable (yes|no) "yes">
	<!ATTLIST driver incomplete (yes|no) "no">
]>
<mame build="0.251">
	<machine name="pacman" sourcefile="pacman/pacman.cpp" cloneof="puckman" romof="puckman">
		<description>Pac-Man (Midway)</description>
		<year>1980</year>
		<manufacturer>Namco (Midway license)</manufacturer>
		<rom name="pacman.6e" size="4096"/>
		<display tag="screen" type="raster" rotate="90" width="288" height="224" refresh="60.606061"/>
		<display tag="second" type="vector" rotate="0"/>
		<input players="2" coins="2">
			<control type="joy" player="1" ways="4"/>
			<control type="joy" player="2" ways="4"/>
		</input>
		<driver status="good" emulation="good" savestate="supported"/>
	</machine>
	<machine name="sf2" sourcefile="capcom/cps1.cpp">
		<description>Street Fighter &quot;II&quot; Pok&#233;mon &#x65E5;</description>
		<year>199?</year>
		<manufacturer>Capcom</manufacturer>
		<display type="raster" rotate="0" width="384" height="224" refresh="59.637405"/>
		<input players="2" coins="2" service="yes" tilt="yes">
			<control type="joy" player="1" buttons="6" ways="8"/>
			<control type="dial" player="1" buttons="2"/>
			<control type="joy" player="2" buttons="6" ways="vertical2"/>
		</input>
		<driver status="imperfect" emulation="good" savestate="unsupported"/>
	</machine>
	<machine name="quiet" sourcefile="misc/quiet.cpp">
		<description>Quiet</description>
	</machine>
	<machine name="neogeo" sourcefile="neogeo/neogeo.cpp" isbios="yes">
		<description>Neo-Geo</description>
	</machine>
	<machine name="z80" sourcefile="devices/cpu/z80/z80.cpp" isdevice="yes" runnable="no">
		<description>Zilog Z80</description>
	</machine>
	<machine name="sys" sourcefile="misc/sys.cpp" runnable="no">
		<description>Not runnable</description>
	</machine>
</mame>
)";

// One parser for every test to run with: name becomes the suffix of the test's name, and make
// builds the XML parser the listing reads through.
struct Parser {
    const char* name;
    XmlParserFactory make;
};

class MameXmlListingTest : public GeneratorTest, public testing::WithParamInterface<Parser> {
protected:
    // Reads the whole text as a stream and passes its size, so progress can be reported as a share
    // of a known length; it returns false and fills error when the parse fails.
    bool parse(std::string_view text, std::string* error = nullptr) {
        std::istringstream in{std::string(text)};
        return parseMameXml(run(), in, text.size(), GetParam().make, error);
    }

    // The RunContext is emplaced here rather than built as a member, so it is made only after the
    // base SetUp has run.
    void SetUp() override {
        GeneratorTest::SetUp();
        runContext.emplace(fs, generatorFolder(), display);
    }

    std::optional<RunContext> runContext;
    RunContext& run() { return *runContext; }
};

TEST_P(MameXmlListingTest, RunnableMachinesInTheWordsOfAClrMameProListing) {
    ASSERT_TRUE(parse(kListing));
    // The records are read back from the master list's text, so each check covers the written line
    // form as well as the parse.
    const auto records = recordsOf(run().pending.masterListText());
    ASSERT_EQ(records.size(), 3u) << "BIOS, device and non-runnable machines are left out";

    const GameRecord* pacman = find(records, "pacman");
    ASSERT_NE(pacman, nullptr);
    EXPECT_EQ(pacman->description, "Pac-Man (Midway)");
    EXPECT_EQ(pacman->year, "1980");
    EXPECT_EQ(pacman->manufacturer, "Namco (Midway license)");
    EXPECT_EQ(pacman->cloneOf, "puckman");
    EXPECT_EQ(pacman->emulator, "MAME");
    EXPECT_EQ(pacman->driverStatus, "status good emulation good savestate supported");
    // Only the first display is used; rotate 90 gives a vertical orientation and swaps the sides,
    // so 288 by 224 is written as width 224 height 288, and the second, vector display adds
    // nothing.
    EXPECT_EQ(pacman->video,
              "screen raster orientation vertical width 224 height 288 refresh 60.606061");
    // Both players' four-way joysticks come out once as joy4way, and with no buttons attribute
    // there is no buttons entry.
    EXPECT_EQ(pacman->input, "players 2 control joy4way coins 2");
    // Only the file name of the sourcefile is kept, without its folder.
    EXPECT_EQ(pacman->driverSource, "pacman.cpp");

    const GameRecord* sf2 = find(records, "sf2");
    ASSERT_NE(sf2, nullptr);
    // The &quot; marks are dropped, &#233; becomes the single byte 0xE9, and &#x65E5;, a character
    // beyond that byte range, becomes a question mark.
    EXPECT_EQ(sf2->description, "Street Fighter II Pok\xe9mon ?");
    EXPECT_EQ(sf2->year, "199?");
    // A machine with no cloneof is its own parent, so cloneOf repeats its own name.
    EXPECT_EQ(sf2->cloneOf, "sf2");
    EXPECT_EQ(sf2->video,
              "screen raster orientation horizontal width 384 height 224 refresh 59.637405");
    // ways 8 gives joy8way and ways vertical2 gives vjoy2way; buttons appears once, as 6, and
    // service and tilt set to yes become bare words at the end.
    EXPECT_EQ(sf2->input,
              "players 2 control joy8way control dial control vjoy2way buttons 6 coins 2 "
              "service tilt");
    EXPECT_EQ(sf2->driverStatus, "status imperfect emulation good savestate unsupported");

    const GameRecord* quiet = find(records, "quiet");
    ASSERT_NE(quiet, nullptr);
    // Without a year, driver, display or input, each field takes its placeholder: four question
    // marks for the year and na for the rest.
    EXPECT_EQ(quiet->year, "????");
    EXPECT_EQ(quiet->driverStatus, "na");
    EXPECT_EQ(quiet->video, "na");
    EXPECT_EQ(quiet->input, "na");

    // Once the whole known length has been read, the last progress reported is exactly 1.0.
    EXPECT_EQ(display.statuses.back(), "Parsing MAME Dat File");
    EXPECT_EQ(display.progresses.back(), 1.0);
}

TEST_P(MameXmlListingTest, CutShortListingIsAnError) {
    std::string error;
    // The text stops just before sf2's machine element, so neither the root nor the listing ever
    // closes; both parsers must call that malformed.
    EXPECT_FALSE(parse(kListing.substr(0, kListing.find("<machine name=\"sf2\"")), &error));
    EXPECT_NE(error.find("malformed"), std::string::npos) << error;
}

// Through a pipe the listing's length is not known; MAME lists its machines by name.
TEST_P(MameXmlListingTest, StreamedListingShowsItsProgressByTheNames) {
    // The names are sorted and spread over the range: 1942 sits near the start and zzyzx near the
    // end.
    constexpr std::string_view kSorted = "<mame><machine name=\"1942\"/><machine name=\"mslug\"/>"
                                         "<machine name=\"zzyzx\"/></mame>";
    MameXmlListing listing(run(), GetParam().make);
    // The text is fed ten bytes at a time, so tags and names are split across feeds.
    for (std::size_t at = 0; at < kSorted.size(); at += 10) {
        listing.feed(kSorted.substr(at, 10));
    }
    std::string error;
    ASSERT_TRUE(listing.finish(&error)) << error;
    EXPECT_EQ(run().pending.size(), 3u);
    // There is one progress report per machine; unlike a parse with a known length, the last one
    // stays below 1.0.
    ASSERT_EQ(display.progresses.size(), 3u);
    EXPECT_LT(display.progresses[0], 0.1);
    EXPECT_LT(display.progresses[0], display.progresses[1]);
    EXPECT_LT(display.progresses[1], display.progresses[2]);
    EXPECT_GT(display.progresses[2], 0.9);
    EXPECT_LT(display.progresses[2], 1.0);
}

// Every test runs twice, once with the listing's own parser and once with expat, and must give the
// same results both times.
INSTANTIATE_TEST_SUITE_P(BothParsers, MameXmlListingTest,
                         testing::Values(Parser{"Listing", createListingXmlParser},
                                         Parser{"Expat", createExpatXmlParser}),
                         [](const testing::TestParamInfo<Parser>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace arv::generator::test
