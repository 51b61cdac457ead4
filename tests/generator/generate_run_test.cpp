// Tests of the whole generate run against a stand-in MAME: which listing is asked for and
// read, and when the master list is written.
#include "generator/generate_run.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "generator/listing_xml_parser.h"
#include "tests/generator/fake_mame.h"
#include "tests/generator/generator_test_support.h"

namespace arv::generator::test {
namespace {

// Both machines share the source file atari/pong.cpp; the master list's driver column keeps only
// pong.cpp.
constexpr std::string_view kXml = "<?xml version=\"1.0\"?>\n<mame>\n"
                                  "<machine name=\"pong\" sourcefile=\"atari/pong.cpp\">"
                                  "<description>Pong (Rev E) [TTL]</description>"
                                  "<year>1972</year><manufacturer>Atari</manufacturer>"
                                  "</machine>\n"
                                  "<machine name=\"breakout\" sourcefile=\"atari/pong.cpp\">"
                                  "<description>Breakout [TTL]</description>"
                                  "<year>1976</year><manufacturer>Atari</manufacturer>"
                                  "</machine>\n</mame>\n";

// A ClrMamePro-style listing: a header block and then one game, puckman, with no manufacturer.
constexpr std::string_view kListInfo = "clrmamepro (\r\n\tname MAME\r\n)\r\n\r\n"
                                       "game (\r\n\tname puckman\r\n\tdescription PuckMan\r\n"
                                       "\tyear 1980\r\n)\r\n\r\n";

// Written before each run, so an unchanged master list shows that the run kept the old file.
constexpr std::string_view kOldList = "old list\r\n";

class GenerateRunTest : public GeneratorTest {
protected:
    // Builds an executable file named mame in "mame folder" and a MAME.cfg that gives path before
    // exe. FakeMame answers in its place, so the file only needs to exist and be executable.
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

    // MAME is looked for along `searchPath` by the run and by the runner alike.
    RunOutcome generate(std::string* message = nullptr, const std::string& searchPath = "",
                        std::vector<std::string>* notes = nullptr, std::string* summary = nullptr) {
        // One search path feeds both the runner and the services, so the run's own lookup of MAME
        // and the launch agree.
        ProcessRunner runner{fs, mame, searchPath};
        const GeneratorServices services{.fs = fs,
                                         .runner = runner,
                                         .makeXmlParser = createListingXmlParser,
                                         .generatorFolder = generatorFolder(),
                                         .searchPath = searchPath};
        // message, notes and summary are optional outputs; nullptr leaves them unfilled.
        return generateList(services, display, message, notes, summary);
    }

    // Collects the second argument of each launch, the listing option by which FakeMame picks its
    // answer; a launch with fewer arguments gives "".
    std::vector<std::string> options() const {
        std::vector<std::string> result;
        for (const auto& call : mame.calls) {
            result.push_back(call.arguments.size() > 1 ? call.arguments[1] : "");
        }
        return result;
    }

    FakeMame mame;
};

// The -li and -listdetails probes exit with status 6, so the run falls through to -listxml. The
// summary counts 3 games, two from MAME and xgame from dats/extra.dat. The probes' output goes to
// files in the generator folder, while the XML reaches the handler in pieces and is never stored.
// In this output the list file's game comes first, ahead of MAME's breakout and pong.
TEST_F(GenerateRunTest, ModernMameIsAskedForItsXmlListing) {
    mame.answers["-li"] = {6, ""};
    mame.answers["-listdetails"] = {6, ""};
    mame.answers["-listxml"] = {0, std::string(kXml)};
    writeInGenerator("dats/extra.dat", "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
                                       "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");

    std::string error;
    std::string summary;
    ASSERT_EQ(generate(&error, "", nullptr, &summary), RunOutcome::Written) << error;
    EXPECT_EQ(summary, "3 games written to masterlist.lst, from MAME and 1 list file");
    EXPECT_EQ(options(), (std::vector<std::string>{"-li", "-listdetails", "-listxml"}));
    for (const auto& call : mame.calls) {
        // current_path gives no trailing slash, so one is added before comparing with path("mame
        // folder/").
        EXPECT_EQ(call.currentFolder + "/", path("mame folder/"));
    }
    ASSERT_EQ(mame.calls.size(), 3u);
    // Calls 0 and 1 are the two probes.
    for (const std::size_t index : {0u, 1u}) {
        EXPECT_EQ(std::filesystem::path(mame.calls[index].outputFile).parent_path(),
                  std::filesystem::path(path("list generator")));
    }
    EXPECT_TRUE(mame.calls[2].outputFile.empty()) << "the XML listing is never stored";
    EXPECT_TRUE(mame.calls[2].outputHandled);
    EXPECT_FALSE(std::filesystem::exists(path("list generator/listxml.xml")));
    EXPECT_EQ(readFile("masterlist.lst"),
              "xgame|Armour|????||xgame|X||||na|na|na||\r\n"
              "breakout|Breakout [TTL]|1976|Atari|breakout|MAME||||na|na|na|pong.cpp|\r\n"
              "pong|Pong (Rev E) [TTL]|1972|Atari|pong|MAME||||na|na|na|pong.cpp|\r\n");
    EXPECT_EQ(display.captions.back(), "List Creation Complete");
    EXPECT_EQ(display.statuses.back(), std::string("List Creation Complete; ") + kXmlListingNote)
        << "the probes' failure is said once, in plain words";
    EXPECT_TRUE(display.fileListHidden);
    EXPECT_EQ(display.fileListRefreshes, 1);
}

// Once -li succeeds, -listxml is never asked for. The -listdetails table supplies pacman.c as
// puckman's driver.
TEST_F(GenerateRunTest, ClrMameProListingIsReadWithItsDetails) {
    mame.answers["-li"] = {0, std::string(kListInfo)};
    mame.answers["-listdetails"] = {0, "name driver\r\n---- ------\r\npuckman  pacman.c  Z80\r\n"};

    ASSERT_EQ(generate(), RunOutcome::Written);
    EXPECT_EQ(options(), (std::vector<std::string>{"-li", "-listdetails"}));
    EXPECT_EQ(readFile("masterlist.lst"),
              "puckman|PuckMan|1980||puckman|MAME||||na|na|na|pacman.c|\r\n");
}

// catver.ini supplies the Maze category. The second run must produce the same bytes, so whatever
// the first run creates in the category folders changes nothing.
TEST_F(GenerateRunTest, SecondRunIsIdenticalOnceCategoryFilesExist) {
    mame.answers["-li"] = {0, std::string(kListInfo)};
    mame.answers["-listdetails"] = {0, ""};
    writeInGenerator("catvers/catver.ini", "[Category]\r\npuckman=Maze\r\n");

    ASSERT_EQ(generate(), RunOutcome::Written);
    const std::string first = readFile("masterlist.lst");
    ASSERT_EQ(generate(), RunOutcome::Written);
    EXPECT_EQ(readFile("masterlist.lst"), first);
    EXPECT_NE(first.find("|Maze|????|"), std::string::npos) << first;
}

// An empty path, as an installed release has it, runs MAME in the AppDir.
TEST_F(GenerateRunTest, BareMameNameIsFoundAlongTheSearchPath) {
    // An executable mame exists only in bin, which is passed as the search path.
    writeFile("bin/mame", "");
    std::filesystem::permissions(path("bin/mame"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    // Neither a folder without mame nor an empty path holds the program, so both must resolve
    // through bin. -listdetails has no answer set, so it exits 0 with no output, and -li
    // succeeding stops the run at two calls.
    for (const std::string& folder : {path("list generator"), std::string()}) {
        SCOPED_TRACE("path=" + folder);
        mame.calls.clear();
        writeFile("CFGS/MAME.cfg", "path=" + folder + "\r\nexe=mame\r\n");
        mame.answers["-li"] = {0, std::string(kListInfo)};

        std::string message;
        ASSERT_EQ(generate(&message, path("bin")), RunOutcome::Written) << message;
        EXPECT_EQ(mame.calls.size(), 2u);
    }
}

// A cabinet without MAME still gets the games of its other list files.
TEST_F(GenerateRunTest, WithoutMameTheListIsMadeFromTheOtherFiles) {
    struct Case {
        const char* name;
        std::optional<std::string> config; // nullopt: no configuration file
        const char* problem;
    };
    const std::string mameFolder = path("mame folder");
    // The path line must come before exe, and exe must have a value, or MAME counts as not
    // configured. A missing folder or a missing program means not installed.
    const Case cases[] = {
        {"no configuration", std::nullopt, "MAME is not configured"},
        {"exe before path", "exe=mame\r\npath=" + mameFolder + "\r\n", "MAME is not configured"},
        {"no exe value", "path=" + mameFolder + "\r\nexe=\r\n", "MAME is not configured"},
        {"folder missing", "path=" + path("nowhere") + "\r\nexe=mame\r\n", "MAME is not installed"},
        {"program missing", "path=" + mameFolder + "\r\nexe=nomame\r\n", "MAME is not installed"},
    };
    writeInGenerator("dats/extra.dat", "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
                                       "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");
    // This file's game appears in the list with the emulator VisualPinball.
    writeInGenerator("dats/VPLAUNCHER.DAT", "Attack\\\\x\\x\\1980\\Bally\\Historic\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mame.calls.clear();
        display.statuses.clear();
        // Each case starts without category files, so none has placeholders from the last.
        std::filesystem::remove_all(path("list generator/catvers"));
        std::filesystem::remove(path("CFGS/MAME.cfg"));
        if (c.config) {
            writeFile("CFGS/MAME.cfg", *c.config);
        }
        writeFile("masterlist.lst", kOldList);
        // Drops the file system's cached view after files were removed and rewritten.
        fs.invalidateCache();
        std::string message;
        // Every case writes the list from the other files alone, never launches MAME, and embeds
        // its message in both the first and the last status.
        EXPECT_EQ(generate(&message), RunOutcome::WrittenWithoutMame);
        EXPECT_TRUE(message.starts_with(c.problem)) << message;
        EXPECT_TRUE(mame.calls.empty());
        EXPECT_EQ(readFile("masterlist.lst"),
                  "xgame|Armour|????||xgame|X||||na|na|na||\r\n"
                  "Attack|Attack|1980|Bally|Attack|VisualPinball|Pinball \\ Simulation|????||"
                  "na|na|na|na|\r\n");
        ASSERT_FALSE(display.statuses.empty());
        EXPECT_EQ(display.statuses.front(), "Making The List Without MAME: " + message);
        EXPECT_EQ(display.statuses.back(), "List Creation Complete Without MAME (" + message + ")");
        EXPECT_EQ(display.captions.back(), "List Creation Complete Without MAME");
    }
}

// custom.dat is skipped because "Custom" is kept for custom.lst, so its odd game name is never
// counted. evil.dat is skipped because its emulator name is a path, and nothing is written outside
// the folder. The set name "|x" is the one game left out. The notes come back in order and are
// joined with "; " in the final status.
TEST_F(GenerateRunTest, ListFilesAndGamesLeftOutAreToldAtTheEnd) {
    mame.answers["-li"] = {0, std::string(kListInfo)};
    mame.answers["-listdetails"] = {0, ""};
    writeInGenerator("dats/custom.dat", "clrmamepro (\r\n\tname Custom\r\n)\r\n\r\n"
                                        "game (\r\n\tname /bin/sh -c x\r\n)\r\n");
    writeInGenerator("dats/evil.dat", "clrmamepro (\r\n\tname \"../../outside/TRAVERSED\"\r\n)"
                                      "\r\n\r\ngame (\r\n\tname evil\r\n)\r\n");
    writeInGenerator("dats/names.dat", "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
                                       "game (\r\n\tname |x\r\n)\r\n\r\n"
                                       "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");

    std::vector<std::string> notes;
    ASSERT_EQ(generate(nullptr, "", &notes), RunOutcome::Written);
    const std::vector<std::string> expected = {
        "Skipped custom.dat: the emulator \"Custom\" is for custom.lst alone",
        "Skipped evil.dat: the emulator \"../../outside/TRAVERSED\" cannot be a file name",
        "Games left out for a set name holding \"|\" or \"^\" or beginning with \"-\": 1"};
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(display.statuses.back(),
              "List Creation Complete; " + expected[0] + "; " + expected[1] + "; " + expected[2]);
    EXPECT_EQ(display.captions.back(), "List Creation Complete");
    EXPECT_EQ(readFile("masterlist.lst"), "xgame|Armour|????||xgame|X||||na|na|na||\r\n"
                                          "puckman|PuckMan|1980||puckman|MAME||||na|na|na||\r\n");
    EXPECT_FALSE(exists("outside"));
    EXPECT_FALSE(exists("list generator/catvers/Customcatver.ini"));
}

// The probes fail and the XML listing then fails in three ways: a nonzero exit, unclosed XML, or
// no machines. In each case the run returns Kept, after three calls, and the old master list stays
// byte for byte.
TEST_F(GenerateRunTest, WhenInstalledMameFailsTheOldMasterListStays) {
    struct Case {
        const char* name;
        MameAnswer xml;
        const char* error;
    };
    const Case cases[] = {
        {"listing fails", {1, std::string(kXml)}, "MAME -listxml ended with status 1"},
        {"listing malformed", {0, "<mame><machine name=\"x\">"}, "MAME's XML listing is malformed"},
        {"listing without games", {0, "<mame></mame>"}, "MAME's listing holds no games"},
    };
    mame.answers["-li"] = {6, ""};
    mame.answers["-listdetails"] = {6, ""};
    writeInGenerator("dats/extra.dat", "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
                                       "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mame.calls.clear();
        mame.answers["-listxml"] = c.xml;
        std::string error;
        EXPECT_EQ(generate(&error), RunOutcome::Kept);
        EXPECT_TRUE(error.starts_with(c.error)) << error;
        EXPECT_EQ(mame.calls.size(), 3u);
        EXPECT_EQ(readFile("masterlist.lst"), kOldList);
    }
}

} // namespace
} // namespace arv::generator::test
