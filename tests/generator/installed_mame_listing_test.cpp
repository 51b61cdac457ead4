// The listing's own parser against the expat reference on the installed MAME's whole listing,
// read once from MAME's pipe by both: the master list and the category file they write are
// byte-identical.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "generator/expat/expat_xml_parser.h"
#include "generator/listing_xml_parser.h"
#include "generator/mame_xml_listing.h"
#include "generator/master_list_writer.h"
#include "platform/posix/posix_process_launcher.h"
#include "shared/text_lines.h"
#include "tests/generator/generator_test_support.h"

namespace arv::generator::test {
namespace {

// The test is skipped rather than failed when no file exists at this path.
constexpr const char* kMame = "/usr/games/mame";

// The first line where two texts differ, for a message shorter than two whole lists.
std::string firstDifference(std::string_view own, std::string_view expat) {
    const std::vector<std::string_view> ownLines = splitTextLines(own);
    const std::vector<std::string_view> expatLines = splitTextLines(expat);
    std::size_t index = 0;
    while (index < ownLines.size() && index < expatLines.size() &&
           ownLines[index] == expatLines[index]) {
        ++index;
    }
    // A list with no line at the index shows "(end)", so a list that is only shorter still gets a
    // readable message.
    const auto lineAt = [index](const std::vector<std::string_view>& lines) {
        return index < lines.size() ? std::string(lines[index]) : std::string("(end)");
    };
    return "line " + std::to_string(index + 1) + "\nown:   " + lineAt(ownLines) +
           "\nexpat: " + lineAt(expatLines);
}

class InstalledMameListingTest : public GeneratorTest {
protected:
    // The members are built in declaration order, so run must stay above listing, because listing
    // is constructed from it.
    struct Side {
        Side(FileSystem& fs, const std::string& folder, RunDisplay& display,
             const XmlParserFactory& makeParser)
            : run(fs, folder, display), listing(run, makeParser) {}
        RunContext run;
        MameXmlListing listing;
    };

    // The listing is finished first so every record is pending, and only then are the categories
    // saved and the master list written. An ASSERT here returns only from this helper.
    void write(Side& side, const std::string& folder) {
        std::string error;
        ASSERT_TRUE(side.listing.finish(&error)) << error;
        ASSERT_TRUE(side.run.categories.saveAll(&error)) << error;
        ASSERT_TRUE(WriteMasterList(fs, folder, side.run.pending, &error)) << error;
    }

    void expectSameFile(const std::string& relative) {
        const std::string own = readFile("own/" + relative);
        const std::string expat = readFile("expat/" + relative);
        // This guards against both sides writing the same near-empty file, which would compare
        // equal.
        EXPECT_GT(own.size(), 1000u) << relative;
        EXPECT_TRUE(own == expat) << relative << " differs\n" << firstDifference(own, expat);
    }
};

TEST_F(InstalledMameListingTest, OwnParserWritesWhatExpatWrites) {
    if (!std::filesystem::exists(kMame)) {
        GTEST_SKIP() << "needs MAME at " << kMame;
    }
    const std::string ownFolder = path("own/list generator/");
    const std::string expatFolder = path("expat/list generator/");
    makeFolder("own/list generator");
    makeFolder("expat/list generator");
    // Both sides share the file system and the recording display, and differ only in their folder
    // and parser factory.
    Side own(fs, ownFolder, display, createListingXmlParser);
    Side expat(fs, expatFolder, display, createExpatXmlParser);

    LaunchRequest request;
    request.program = kMame;
    request.arguments = {kMame, "-listxml"};
    // Each chunk from the pipe goes to both listings in the same order, so MAME runs once and both
    // parsers see identical bytes.
    request.onOutput = [&](std::string_view data) {
        own.listing.feed(data);
        expat.listing.feed(data);
    };
    PosixProcessLauncher launcher;
    const LaunchResult result = launcher.runAndWait(request);
    ASSERT_TRUE(result.started) << result.error;
    ASSERT_EQ(result.exitCode, 0);

    write(own, ownFolder);
    write(expat, expatFolder);
    EXPECT_EQ(own.run.pending.size(), expat.run.pending.size());
    expectSameFile("masterlist.lst");
    expectSameFile("list generator/catvers/catver.ini");
}

} // namespace
} // namespace arv::generator::test
