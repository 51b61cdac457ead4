// Tests of the ClrMamePro listing parser: header, blocks, keyword values, categories and the
// detail listing read in step.
#include "generator/listinfo_parser.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator/record_builder.h"
#include "tests/generator/generator_test_support.h"

namespace arv::generator::test {
namespace {

// The emulator named in the header, X, becomes each record's emulator and selects the category
// file catvers/Xcatver.ini.
constexpr std::string_view kHeaderX = "clrmamepro (\r\n"
                                      "\tname \"X\"\r\n"
                                      "\tdescription \"X games\"\r\n"
                                      ")\r\n"
                                      "\r\n";

// A full block as MAME wrote it, with the lines the parser drops.
constexpr std::string_view kPacman = "game (\r\n"
                                     "\tname pacman\r\n"
                                     "\tdescription \"Pac-Man (Midway)\"\r\n"
                                     "\tyear 1980\r\n"
                                     "\tmanufacturer \"Namco (Midway license)\"\r\n"
                                     "\tcloneof puckman\r\n"
                                     "\tromof puckman\r\n"
                                     "\trom ( name pacman.6e size 4096 crc c1e6ab10 )\r\n"
                                     "\tchip ( type cpu name Z80 clock 3072000 )\r\n"
                                     "\tvideo ( screen raster orientation vertical )\r\n"
                                     "\tinput ( players 2 control joy4way coins 2 )\r\n"
                                     "\tdipswitch ( name \"Rack Test\" entry \"Off\" )\r\n"
                                     "\tdriver ( status good )\r\n"
                                     ")\r\n"
                                     "\r\n";

// The placeholder category, in two pieces so the compiler reads no trigraph.
const std::string kPlaceholder = std::string("????") + "/????";

class ListInfoParserTest : public GeneratorTest {
protected:
    // Parses the listing text as the file dats\<name> and returns the master-list records.
    std::vector<GameRecord> parse(std::string_view name, std::string_view text,
                                  std::string_view details = {}) {
        // The listing is written into dats below the generator folder and then opened from there,
        // as the program finds its listings.
        writeInGenerator("dats/" + std::string(name), text);
        ListingReader listing(fs, generatorFolder() + "dats/" + std::string(name));
        // An empty details text means no detail listing is passed at all, so a test cannot pass an
        // empty detail listing.
        if (details.empty()) {
            GetListInfo(run(), listing);
        } else {
            writeInGenerator("listdetails.dat", details);
            ListingReader detailLines(fs, generatorFolder() + "listdetails.dat");
            DetailListing detailListing(detailLines);
            GetListInfo(run(), listing, &detailListing);
        }
        // The pending list belongs to the run, so a second parse in the same run also returns the
        // records from earlier listings.
        return recordsOf(run().pending.masterListText());
    }

    void SetUp() override {
        GeneratorTest::SetUp();
        // The context is built only after the base SetUp has made the temporary folder, and tests
        // can replace it with emplace to start a fresh run.
        runContext.emplace(fs, generatorFolder(), display);
    }

    std::optional<RunContext> runContext;
    RunContext& run() { return *runContext; }
};

TEST_F(ListInfoParserTest, HeaderNamesTheEmulatorAndItsCategoryFile) {
    // With the emulator's category file present, both the Category and VerAdded sections are
    // looked up by set name.
    writeInGenerator("catvers/Xcatver.ini", "[Category]\r\npacman=Maze / Collect\r\n"
                                            "[VerAdded]\r\npacman=.37b5\r\n");
    const auto records = parse("x.dat", std::string(kHeaderX) + std::string(kPacman));

    ASSERT_EQ(records.size(), 1u);
    const GameRecord& pacman = records[0];
    EXPECT_EQ(pacman.romName, "pacman");
    EXPECT_EQ(pacman.description, "Pac-Man (Midway)");
    EXPECT_EQ(pacman.year, "1980");
    EXPECT_EQ(pacman.manufacturer, "Namco (Midway license)");
    EXPECT_EQ(pacman.cloneOf, "puckman");
    EXPECT_EQ(pacman.emulator, "X");
    EXPECT_EQ(pacman.category, "Maze / Collect");
    EXPECT_EQ(pacman.verAdded, ".37b5");
    EXPECT_EQ(pacman.driverStatus, "status good");
    EXPECT_EQ(pacman.video, "screen raster orientation vertical");
    EXPECT_EQ(pacman.input, "players 2 control joy4way coins 2");
    // No detail listing is given, so no driver source is known.
    EXPECT_EQ(pacman.driverSource, "");
    EXPECT_EQ(display.captions.back(), "Parsing X Dat File");
    EXPECT_EQ(display.statuses.back(), "Parsing X Dat File");
    // A header naming X reads Xcatver.ini, so MAME's default catver.ini is never created.
    EXPECT_FALSE(exists("list generator/catvers/catver.ini"));
}

TEST_F(ListInfoParserTest, WithoutHeaderTheFirstTenLinesAreSkipped) {
    // The first game's "game (" line is line 3, inside the header search, so the first block
    // found is the second game.
    std::string text = "\r\n\r\n" + std::string(kPacman);
    text += "game (\r\n\tname second\r\n\tdescription Second\r\n)\r\n\r\n";
    const auto records = parse("plain.dat", text);

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].romName, "second");
    // Without a header the emulator is MAME, and its category file catver.ini is created only when
    // the run saves its categories.
    EXPECT_EQ(records[0].emulator, "MAME");
    ASSERT_TRUE(run().categories.saveAll());
    EXPECT_TRUE(exists("list generator/catvers/catver.ini"));
}

TEST_F(ListInfoParserTest, KeywordValuesAndDefaults) {
    struct Case {
        const char* block;
        const char* field;
        std::string expected;
    };
    const Case cases[] = {
        {"\tname a\r\n\tdescription Best year ever\r\n\tyear 1999\r\n", "year", "ever"},
        {"\tname b\r\n\tdescription B\r\n", "cloneOf", "b"},
        {"\tname c\r\n\tdescription C\r\n", "year", "????"},
        {"\tname d\r\n\tdescription D\r\n", "driverStatus", "na"},
        {"\tname e\r\n\tdescription E\r\n", "video", "na"},
        {"\tname f\r\n\tdescription E\r\n", "input", "na"},
        {"\tname g\r\n\tdescription \"Quoted\ttab\"\r\n", "description", "Quotedtab"},
        {"\tname h\r\n\tdriver (\r\n", "driverStatus", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        // Pending records are cleared so each case returns only its own record, since every case
        // rewrites one.dat within the same run.
        run().pending.clear();
        const auto records =
            parse("one.dat", std::string(kHeaderX) + "game (\r\n" + c.block + ")\r\n");
        ASSERT_EQ(records.size(), 1u);
        const GameRecord& record = records[0];
        const std::string field = c.field;
        // The case's field name picks the member to check, and any other name falls through to the
        // description.
        const std::string& value = field == "year"           ? record.year
                                   : field == "cloneOf"      ? record.cloneOf
                                   : field == "driverStatus" ? record.driverStatus
                                   : field == "video"        ? record.video
                                   : field == "input"        ? record.input
                                                             : record.description;
        EXPECT_EQ(value, c.expected);
    }
}

TEST_F(ListInfoParserTest, MissingCategoryFileGetsPlaceholdersReadBackNextTime) {
    const std::string text = std::string(kHeaderX) + std::string(kPacman);
    // On the first run Xcatver.ini does not exist, so pacman gets empty category fields and the
    // file is written with placeholders on save.
    auto first = parse("x.dat", text);
    ASSERT_TRUE(run().categories.saveAll());
    EXPECT_EQ(first[0].category, "");
    EXPECT_EQ(first[0].verAdded, "");
    EXPECT_EQ(readInGenerator("catvers/Xcatver.ini"),
              "[Category]\r\npacman=" + kPlaceholder + "\r\n[VerAdded]\r\npacman=????\r\n");

    // A fresh context stands for the next run, which reads back the placeholders the first run
    // saved.
    RunContext second(fs, generatorFolder(), display);
    ListingReader listing(fs, generatorFolder() + "dats/x.dat");
    GetListInfo(second, listing);
    const auto records = recordsOf(second.pending.masterListText());
    EXPECT_EQ(records[0].category, kPlaceholder);
    EXPECT_EQ(records[0].verAdded, "????");
}

TEST_F(ListInfoParserTest, MissingCategoryFileIsCreatedWholeWhenTheRunSavesIt) {
    parse("x.dat", std::string(kHeaderX) + std::string(kPacman));
    // Until saveAll, the category file exists only in the run's memory.
    EXPECT_FALSE(exists("list generator/catvers/Xcatver.ini"))
        << "a run killed here must not leave an empty file that reads as complete";
    // A second listing of X in the same run finds the file as made by the first.
    const auto records = parse("y.dat", std::string(kHeaderX) + "game (\r\n\tname second\r\n)\r\n");
    EXPECT_EQ(find(records, "second")->category, kNoCategory);
    EXPECT_EQ(find(records, "pacman")->category, "");
    // A listing with a header but no games still yields a category file, which is saved empty.
    parse("z.dat", "clrmamepro (\r\n\tname Z\r\n)\r\n");

    ASSERT_TRUE(run().categories.saveAll());
    EXPECT_EQ(readInGenerator("catvers/Xcatver.ini"),
              "[Category]\r\npacman=" + kPlaceholder + "\r\n[VerAdded]\r\npacman=????\r\n");
    EXPECT_EQ(readInGenerator("catvers/Zcatver.ini"), "") << "a listing without games";
}

TEST_F(ListInfoParserTest, ListingNamingAnEmulatorAListMayNotNameIsSkipped) {
    struct Case {
        const char* emulator;
        const char* why;
    };
    const Case cases[] = {
        {"../../outside/TRAVERSED", "cannot be a file name"},
        {"..\\..\\outside\\TRAVERSED", "cannot be a file name"},
        {"sub/X", "cannot be a file name"},
        {"..", "cannot be a file name"},
        {"X|Y", "cannot be a file name"},
        {"Custom", "is for custom.lst alone"},
        {"custom", "is for custom.lst alone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emulator);
        // Each case gets a fresh run so that its notes and category state do not carry over from
        // the previous case.
        runContext.emplace(fs, generatorFolder(), display);
        const auto records =
            parse("evil.dat", "clrmamepro (\r\n\tname \"" + std::string(c.emulator) +
                                  "\"\r\n)\r\n\r\n" + std::string(kPacman));
        // The whole listing is skipped, and the skip is both shown as the last status and kept as
        // the run's only note.
        EXPECT_TRUE(records.empty());
        ASSERT_TRUE(run().categories.saveAll());
        const std::string note =
            "Skipped evil.dat: the emulator \"" + std::string(c.emulator) + "\" " + c.why;
        EXPECT_EQ(display.statuses.back(), note);
        EXPECT_EQ(run().runNotes(), std::vector<std::string>{note});
    }
    // No emulator name led to a folder outside the generator folder, and no category folder was
    // made at all.
    EXPECT_FALSE(exists("outside"));
    EXPECT_FALSE(exists("list generator/catvers"));
}

TEST_F(ListInfoParserTest, SetNamesThatWouldShiftFieldsOrReadAsOptionsAreLeftOut) {
    const auto game = [](std::string_view name, std::string_view rest = {}) {
        return "game (\r\n\tname " + std::string(name) + "\r\n" + std::string(rest) + ")\r\n\r\n";
    };
    // The names "|x", "a^b", "-autoboot_script" and "\"-x\"" are left out, and "x-" is kept
    // because its dash is not first. In pong's other fields each "|" becomes "/".
    const auto records =
        parse("x.dat", std::string(kHeaderX) + game("|x") + game("a^b") + game("-autoboot_script") +
                           game("\"-x\"") + game("x-") +
                           game("pong", "\tdescription Pong|Deluxe\r\n"
                                        "\tmanufacturer A|B\r\n\tcloneof |pong\r\n"));
    ASSERT_TRUE(run().categories.saveAll());

    ASSERT_EQ(records.size(), 2u);
    ASSERT_NE(find(records, "x-"), nullptr);
    ASSERT_NE(find(records, "pong"), nullptr);
    const GameRecord& pong = *find(records, "pong");
    EXPECT_EQ(pong.description, "Pong/Deluxe");
    EXPECT_EQ(pong.manufacturer, "A/B");
    EXPECT_EQ(pong.cloneOf, "/pong");
    EXPECT_EQ(pong.emulator, "X");
    // The four left-out sets give one note with a count, not one note per set.
    EXPECT_EQ(
        run().runNotes(),
        std::vector<std::string>{
            "Games left out for a set name holding \"|\" or \"^\" or beginning with \"-\": 4"});
    // Only the kept sets enter the category file, in listing order, each with placeholders.
    EXPECT_EQ(readInGenerator("catvers/Xcatver.ini"),
              "[Category]\r\nx-=" + kPlaceholder + "\r\npong=" + kPlaceholder +
                  "\r\n[VerAdded]\r\nx-=????\r\npong=????\r\n");
}

TEST_F(ListInfoParserTest, DetailListingIsReadInStepSkippingTheSystemSets) {
    const std::string text = std::string(kHeaderX) +
                             "game (\r\n\tname puckman\r\n\tdescription P\r\n)\r\n\r\n"
                             "game (\r\n\tname neogeo\r\n\tdescription N\r\n)\r\n\r\n"
                             "game (\r\n\tname mslug\r\n\tdescription M\r\n)\r\n\r\n"
                             "game (\r\n\tname extra\r\n\tdescription E\r\n)\r\n";
    // The detail listing's two heading lines are skipped. neogeo has no detail line, and mslug's
    // line is still matched after it, so the detail lines are read in step without being consumed
    // by neogeo. The set "extra" comes after the detail lines have run out.
    const auto records = parse("x.dat", text,
                               "name      driver\r\n"
                               "--------  ------\r\n"
                               "puckman   pacman.c   Z80\r\n"
                               "mslug     neogeo.c   68000\r\n");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(find(records, "puckman")->driverSource, "pacman.c");
    EXPECT_EQ(find(records, "neogeo")->driverSource, "");
    EXPECT_EQ(find(records, "mslug")->driverSource, "neogeo.c");
    EXPECT_EQ(find(records, "extra")->driverSource, "") << "the detail listing has run out";
}

TEST_F(ListInfoParserTest, SameDescriptionFromTwoFilesKeepsBothOrderedByTheRest) {
    parse("a.dat", std::string(kHeaderX) +
                       "game (\r\n\tname late\r\n\tdescription Same\r\n\tyear 1990\r\n)\r\n");
    // The pending list spans both files, and the shared description is tied, so the order comes
    // from the other fields: early (1985) is written before late (1990) even though it was parsed
    // second.
    const auto records =
        parse("b.dat", "clrmamepro (\r\n\tname Y\r\n)\r\n\r\n"
                       "game (\r\n\tname early\r\n\tdescription Same\r\n\tyear 1985\r\n)\r\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].romName, "early");
    EXPECT_EQ(records[1].romName, "late");
}

TEST_F(ListInfoParserTest, BlockWithoutNameIsNotWritten) {
    const auto records =
        parse("x.dat", std::string(kHeaderX) + "game (\r\n\tdescription Nameless\r\n)\r\n\r\n" +
                           std::string(kPacman));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].romName, "pacman");
    // The nameless block is still held in pending, so the count is 2, but the master-list text has
    // only pacman.
    EXPECT_EQ(run().pending.size(), 2u);
}

} // namespace
} // namespace arv::generator::test
