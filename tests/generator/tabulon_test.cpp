// Tests of the generator's window and modes on a virtual clock without a display.
#include "generator/tabulon.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "generator/listing_xml_parser.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "tests/generator/fake_mame.h"
#include "tests/generator/generator_test_support.h"
#include "tests/support/fake_desktop.h"

namespace arv::generator::test {
namespace {

TEST(TabulonModeTest, CommandLineSelectsAutoMode) {
    struct Case {
        std::vector<std::string> arguments;
        bool autoMode;
    };
    // Only a lone -s or -S selects auto mode; the slash form, another option, no arguments or a
    // second argument all leave the window interactive.
    const Case cases[] = {
        {{"-s"}, true}, {{"-S"}, true},  {{"/s"}, false},
        {{}, false},    {{"-x"}, false}, {{"-s", "more"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
        EXPECT_EQ(selectsAutoMode(c.arguments), c.autoMode);
    }
}

class TabulonTest : public GeneratorTest, protected arv::test::FakeDesktop {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        // An empty file given the owner's execute bit stands in as the program named by the path
        // and exe in mame.cfg, and the fake answers -li with a one-game clrmamepro listing.
        writeFile("mame/mame", "");
        std::filesystem::permissions(path("mame/mame"), std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        writeFile("cfgs/mame.cfg", "path=" + path("mame") + "\r\nexe=mame\r\n");
        writeInGenerator("dats/b.dat", "");
        writeInGenerator("dats/A.DAT", "");
        mame.answers["-li"] = {0, "clrmamepro (\r\n\tname MAME\r\n)\r\n"
                                  "game (\r\n\tname one\r\n\tdescription One\r\n)\r\n"};
    }

    // Each Tabulon reads through the listing's own XML parser and runs MAME through the fake;
    // autoMode picks the unattended window.
    std::unique_ptr<Tabulon> makeTabulon(bool autoMode) {
        return std::make_unique<Tabulon>(GeneratorServices{.fs = fs,
                                                           .runner = runner,
                                                           .makeXmlParser = createListingXmlParser,
                                                           .generatorFolder = generatorFolder(),
                                                           .searchPath = ""},
                                         loop, autoMode);
    }

    FakeMame mame;
    ProcessRunner runner{fs, mame, ""};
};

TEST_F(TabulonTest, InteractiveWindowListsTheDatsAndWaitsForTheButton) {
    auto tabulon = makeTabulon(false);
    tabulon->start();
    ui::Form* listtest = desktop.findForm("listtest");
    ASSERT_NE(listtest, nullptr);
    EXPECT_EQ(listtest->width(), 6432);
    EXPECT_EQ(listtest->height(), 3600);
    EXPECT_EQ(listtest->control("File1").items(), (std::vector<std::string>{"A.DAT", "b.dat"}));
    EXPECT_EQ(listtest->control("Command1").text(), "&Generate List");
    EXPECT_FALSE(listtest->control("Emulaxian").visible());
    // A second of idle time starts nothing, because an interactive run waits for Command1.
    loop.runUntil(1000);
    EXPECT_TRUE(mame.calls.empty());

    desktop.mouseOn(listtest->control("Command1"), ui::MouseAction::Click, ui::MouseButton::Left,
                    0);
    // The click runs the whole generation before mouseOn returns: MAME is called twice and the
    // master list is written with the one game, which is its own parent.
    EXPECT_EQ(mame.calls.size(), 2u);
    EXPECT_EQ(readFile("masterlist.lst"), "one|One|????||one|MAME||||na|na|na||\r\n");
    EXPECT_EQ(listtest->control("lStatus").text(), "List Creation Complete");
    EXPECT_FALSE(listtest->control("File1").visible());
    EXPECT_FALSE(loop.quitting()) << "the window stays open after a run";
}

// The window turns with the front end's picture: it is centred on the turned screen.
TEST_F(TabulonTest, WindowTurnsWithTheFrontEndsRotate) {
    writeFile("arvello.ini", "[Arvello]\r\nRotate=270\r\n");
    auto tabulon = makeTabulon(false);
    tabulon->start();
    EXPECT_EQ(desktop.rotation(), ui::ScreenRotation::ThreeQuarters);
    const ui::Form* listtest = desktop.findForm("listtest");
    ASSERT_NE(listtest, nullptr);
    // Rotate=270 turns the screen to 768 by 1024 pixels at 15 twips each, so the form is centred
    // at left (11520 - 6432) / 2 = 2544 and top (15360 - 3600) / 2 = 5880.
    EXPECT_EQ(listtest->left(), (768 * 15 - 6432) / 2);
    EXPECT_EQ(listtest->top(), (1024 * 15 - 3600) / 2);
}

TEST_F(TabulonTest, ClickDuringARunIsIgnored) {
    auto tabulon = makeTabulon(false);
    tabulon->start();
    ui::Control& command1 = desktop.findForm("listtest")->control("Command1");
    // The click arrives while MAME runs and is delivered when the parse lets events through.
    mame.onRun = [&] {
        // onRun clears itself first, so only the first MAME call posts the click.
        mame.onRun = nullptr;
        loop.post(
            [&] { desktop.mouseOn(command1, ui::MouseAction::Click, ui::MouseButton::Left, 0); });
    };
    // Enter, key 13, starts the run here in place of a click, which leaves the posted click to
    // arrive mid-run.
    desktop.keyDown(13, 0);
    EXPECT_EQ(mame.calls.size(), 2u) << "one run: -li and -listdetails once each";
}

TEST_F(TabulonTest, UnattendedRunIsBlackWithWhiteLabelsAndEnds) {
    auto tabulon = makeTabulon(true);
    tabulon->start();
    const ui::Form* listtest = desktop.findForm("listtest");
    // The unattended window spans the full 1024-pixel screen width, given in twips.
    EXPECT_EQ(listtest->width(), 1024 * 15);
    EXPECT_EQ(listtest->backColour(), 0u);
    EXPECT_EQ(listtest->control("lrom").foreColour(), ui::rgb(255, 255, 255));
    EXPECT_FALSE(listtest->control("Command1").visible());
    EXPECT_FALSE(listtest->control("File1").visible());
    EXPECT_TRUE(listtest->timer("Timer1").enabled());

    // Within 100 ms Timer1 fires, the run completes, and the loop quits with status 0; the timer
    // is left disabled.
    loop.runUntil(100);
    EXPECT_TRUE(loop.quitting());
    EXPECT_EQ(loop.exitStatus(), 0);
    EXPECT_FALSE(listtest->timer("Timer1").enabled());
    EXPECT_EQ(readFile("masterlist.lst"), "one|One|????||one|MAME||||na|na|na||\r\n");
    // lrom keeps the last game shown.
    EXPECT_EQ(listtest->control("lrom").text(), "one");
    EXPECT_EQ(tabulon->lastError(), "");
}

// Drawing at every game would cost the parse more than the games are worth to the eye.
TEST_F(TabulonTest, GamesAreShownAFewTimesASecond) {
    struct Step {
        ui::Milliseconds time;
        const char* rom;
        const char* shown;
    };
    // A game is shown only when enough time has passed since the last one shown. Counting from 0,
    // 240 is too soon and 260 is not; counting from 260, 480 is too soon and 520 shows sixth. So
    // the gap needed is over 240 ms and at most 260 ms.
    const Step steps[] = {
        {0, "first", "first"},     {100, "second", "first"}, {240, "third", "first"},
        {260, "fourth", "fourth"}, {480, "fifth", "fourth"}, {520, "sixth", "sixth"},
    };
    // The form is built directly and arranged unattended, with no Tabulon and no run behind it.
    ListtestForm listtest(loop, fs, generatorFolder());
    listtest.arrange(WindowMode::Unattended);
    GameRecord record;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.rom);
        clock.advanceTo(step.time);
        record.romName = step.rom;
        listtest.showGame(record, 0.5);
        EXPECT_EQ(listtest.control("lrom").text(), step.shown);
    }
}

// The exit status tells the front end whether the list was made without MAME or kept.
TEST_F(TabulonTest, UnattendedRunEndsWithTheOutcomeOfTheList) {
    struct Case {
        const char* name;
        const char* config; // nullptr: no mame.cfg
        int exitCode;       // MAME's, for each listing
        int status;
        std::string list;
        std::string shown; // the start of lStatus
    };
    const std::string withMame = "path=" + path("mame") + "\r\nexe=mame\r\n";
    const std::string withoutProgram = "path=" + path("mame") + "\r\nexe=gone\r\n";
    const std::string oldList = "old|Old|????||old|MAME||||na|na|na||\r\n";
    const std::string datsGame = "xgame|Armour|????||xgame|X||||na|na|na||\r\n";
    // Status 0 means MAME's list was made. Status 3 means the list was made from the dats alone,
    // because MAME is not configured or not installed. Status 1 means MAME failed and the old list
    // was left in place. Armour sorts before One, so the dats game leads.
    const Case cases[] = {
        {"MAME lists", withMame.c_str(), 0, 0,
         datsGame + "one|One|????||one|MAME||||na|na|na||\r\n", "List Creation Complete"},
        {"no mame.cfg", nullptr, 0, 3, datsGame,
         "List Creation Complete Without MAME (MAME is not configured"},
        {"MAME not installed", withoutProgram.c_str(), 0, 3, datsGame,
         "List Creation Complete Without MAME (MAME is not installed"},
        {"MAME fails", withMame.c_str(), 5, 1, oldList, "MAME -listxml ended with status 5"},
    };
    writeInGenerator("dats/b.dat", "clrmamepro (\r\n\tname X\r\n)\r\n\r\n"
                                   "game (\r\n\tname xgame\r\n\tdescription Armour\r\n)\r\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without category files, so none has placeholders from the last.
        std::filesystem::remove_all(path("list generator/catvers"));
        // mame.cfg is removed before each case, and only cases with a config write it back.
        std::filesystem::remove(path("cfgs/mame.cfg"));
        if (c.config != nullptr) {
            writeFile("cfgs/mame.cfg", c.config);
        }
        writeFile("masterlist.lst", oldList);
        for (const char* option : {"-li", "-listdetails", "-listxml"}) {
            // The same exit code is given to every listing option MAME may be asked for.
            mame.answers[option].exitCode = c.exitCode;
        }
        // The files were changed behind the file system service, so its cache is dropped.
        fs.invalidateCache();
        // Each case gets a loop of its own, since the previous loop has quit. The clock is shared,
        // so each run is given 100 ms counted from the clock's current time.
        ui::EventLoop caseLoop(desktop, clock);
        Tabulon tabulon(GeneratorServices{.fs = fs,
                                          .runner = runner,
                                          .makeXmlParser = createListingXmlParser,
                                          .generatorFolder = generatorFolder(),
                                          .searchPath = ""},
                        caseLoop, true);
        tabulon.start();
        caseLoop.runUntil(clock.now() + 100);
        EXPECT_TRUE(caseLoop.quitting());
        EXPECT_EQ(caseLoop.exitStatus(), c.status);
        EXPECT_EQ(readFile("masterlist.lst"), c.list);
        const std::string shown = desktop.findForm("listtest")->control("lStatus").text();
        EXPECT_TRUE(shown.starts_with(c.shown)) << shown;
        // An error is kept only on status 1, and the without-MAME reason only on status 3.
        EXPECT_EQ(tabulon.lastError().empty(), c.status != 1);
        EXPECT_EQ(tabulon.withoutMame().empty(), c.status != 3);
    }
}

} // namespace
} // namespace arv::generator::test
