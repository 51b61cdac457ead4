// Tests of the whole generate run against a stand-in MAME: which listing is asked for and
// read, and when the master list is written.
#include "generator/generate_run.h"

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "generator/expat/expat_xml_parser.h"
#include "tests/generator/fake_mame.h"
#include "tests/generator/generator_test_support.h"

namespace arv::generator::test {
namespace {

constexpr std::string_view kXml = "<?xml version=\"1.0\"?>\n<mame>\n"
                                  "<machine name=\"pong\" sourcefile=\"atari/pong.cpp\">"
                                  "<description>Pong (Rev E) [TTL]</description>"
                                  "<year>1972</year><manufacturer>Atari</manufacturer>"
                                  "</machine>\n"
                                  "<machine name=\"breakout\" sourcefile=\"atari/pong.cpp\">"
                                  "<description>Breakout [TTL]</description>"
                                  "<year>1976</year><manufacturer>Atari</manufacturer>"
                                  "</machine>\n</mame>\n";

constexpr std::string_view kListInfo = "clrmamepro (\r\n\tname MAME\r\n)\r\n\r\n"
                                       "game (\r\n\tname puckman\r\n\tdescription PuckMan\r\n"
                                       "\tyear 1980\r\n)\r\n\r\n";

constexpr std::string_view kOldList = "old list\r\n";

class GenerateRunTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        writeFile("mame folder/mame", "");
        std::filesystem::permissions(path("mame folder/mame"), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        writeFile("CFGS/MAME.cfg",
                  "extension=.zip\r\npath=" + path("mame folder") + "\r\nexe=mame\r\n");
        writeFile("masterlist.lst", kOldList);
        makeFolder("list generator");
    }

    bool generate(std::string* error = nullptr) {
        const GeneratorServices services{fs, runner, createExpatXmlParser, generatorFolder()};
        return generateList(services, display, error);
    }

    std::vector<std::string> options() const {
        std::vector<std::string> result;
        for (const auto& call : mame.calls) {
            result.push_back(call.arguments.size() > 1 ? call.arguments[1] : "");
        }
        return result;
    }

    FakeMame mame;
    ProcessRunner runner{fs, mame, ""};
};

TEST_F(GenerateRunTest, ModernMameIsAskedForItsXmlListing) {
    mame.answers["-li"] = {6, ""};
    mame.answers["-listdetails"] = {6, ""};
    mame.answers["-listxml"] = {0, std::string(kXml)};
    writeInGenerator("dats/extra.dat", "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
                                       "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");

    std::string error;
    ASSERT_TRUE(generate(&error)) << error;
    EXPECT_EQ(options(), (std::vector<std::string>{"-li", "-listdetails", "-listxml"}));
    for (const auto& call : mame.calls) {
        EXPECT_EQ(call.currentFolder + "/", path("mame folder/"));
        EXPECT_EQ(std::filesystem::path(call.outputFile).parent_path(),
                  std::filesystem::path(path("list generator")));
    }
    EXPECT_EQ(readFile("masterlist.lst"),
              "xgame|Armour|????||xgame|X||||na|na|na||\r\n"
              "breakout|Breakout [TTL]|1976|Atari|breakout|MAME||||na|na|na|pong.cpp|\r\n"
              "pong|Pong (Rev E) [TTL]|1972|Atari|pong|MAME||||na|na|na|pong.cpp|\r\n");
    EXPECT_EQ(display.captions.back(), "List Creation Complete");
    EXPECT_EQ(display.statuses.back(), "List Creation Complete");
    EXPECT_TRUE(display.fileListHidden);
    EXPECT_EQ(display.fileListRefreshes, 1);
}

TEST_F(GenerateRunTest, ClrMameProListingIsReadWithItsDetails) {
    mame.answers["-li"] = {0, std::string(kListInfo)};
    mame.answers["-listdetails"] = {0, "name driver\r\n---- ------\r\npuckman  pacman.c  Z80\r\n"};

    ASSERT_TRUE(generate());
    EXPECT_EQ(options(), (std::vector<std::string>{"-li", "-listdetails"}));
    EXPECT_EQ(readFile("masterlist.lst"),
              "puckman|PuckMan|1980||puckman|MAME||||na|na|na|pacman.c|\r\n");
}

TEST_F(GenerateRunTest, SecondRunIsIdenticalOnceCategoryFilesExist) {
    mame.answers["-li"] = {0, std::string(kListInfo)};
    mame.answers["-listdetails"] = {0, ""};
    writeInGenerator("catvers/catver.ini", "[Category]\r\npuckman=Maze\r\n");

    ASSERT_TRUE(generate());
    const std::string first = readFile("masterlist.lst");
    ASSERT_TRUE(generate());
    EXPECT_EQ(readFile("masterlist.lst"), first);
    EXPECT_NE(first.find("|Maze|????|"), std::string::npos) << first;
}

TEST_F(GenerateRunTest, WithoutMameListingTheOldMasterListStays) {
    struct Case {
        const char* name;
        std::optional<std::string> config; // nullopt: no configuration file
        int xmlExitCode;
        std::size_t runs;
    };
    const std::string mameFolder = path("mame folder");
    const Case cases[] = {
        {"no configuration", std::nullopt, 0, 0},
        {"exe before path", "exe=mame\r\npath=" + mameFolder + "\r\n", 0, 0},
        {"folder missing", "path=" + path("nowhere") + "\r\nexe=mame\r\n", 0, 0},
        {"program missing", "path=" + mameFolder + "\r\nexe=nomame\r\n", 0, 0},
        {"listing fails", "path=" + mameFolder + "\r\nexe=mame\r\n", 1, 3},
    };
    mame.answers["-li"] = {6, ""};
    mame.answers["-listdetails"] = {6, ""};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mame.calls.clear();
        mame.answers["-listxml"] = {c.xmlExitCode, std::string(kXml)};
        std::filesystem::remove(path("CFGS/MAME.cfg"));
        if (c.config) {
            writeFile("CFGS/MAME.cfg", *c.config);
        }
        fs.invalidateCache();
        std::string error;
        EXPECT_FALSE(generate(&error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(mame.calls.size(), c.runs);
        EXPECT_EQ(readFile("masterlist.lst"), kOldList);
    }
}

} // namespace
} // namespace arv::generator::test
