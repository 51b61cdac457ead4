// The demo AppDir as a newcomer gets it: made by the demo script from the build, then the
// front end started on it shows the machines MAME runs without ROM files, with the demo's
// own artwork, logos and Custom programs.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/posix/posix_process_launcher.h"
#include "tests/e2e/demo_fixture.h"

namespace arv::test {
namespace {

bool mameInstalled() {
    return std::filesystem::exists("/usr/games/mame") || std::filesystem::exists("/usr/bin/mame");
}

// MAME drawn in software, silent, ending by itself after one emulated second.
class DemoLaunchTest : public DemoTest {
protected:
    std::vector<std::string> extraMameOptions() const override {
        return {"-video", "soft", "-sound", "none", "-seconds_to_run", "1"};
    }
};

TEST_F(DemoTest, TheFrontEndShowsTheDemoCatalogueWithItsArtwork) {
    const ProgramResult result = runProgram(
        path("Arvello"), "wait 3000\ndump " + path("start.json") + "\n", Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json dump = readDump("start.json");
    const Json& main = form(dump, "Main");
    EXPECT_TRUE(dump["state"]["messages"].items.empty());
    EXPECT_EQ(control(main, "logo")["picture"].text, path("logos/all.png"));

    // The first entry by title is a MAME machine, or without MAME the first Custom program.
    std::vector<std::string> expected = {"Music Box", "Picture Show"};
    std::string artwork = "programs/artwork/";
    std::string first = "musicbox.png";
    std::string caption = "All Games - MAME is not installed";
    if (mameInstalled()) {
        expected = {"Breakout [TTL]",     "Music Box",          "Picture Show",
                    "Pong (Rev E) [TTL]", "Pong Doubles [TTL]", "Rebound (Rev B) [TTL]"};
        artwork = "artwork/";
        first = "breakout.png";
        caption = "All Games";
    } else {
        EXPECT_NE(readFile("make-demo.txt").find("MAME is not installed"), std::string::npos);
    }
    EXPECT_EQ(control(main, "lblPath")["text"].text, caption);
    EXPECT_EQ(itemsOf(control(main, "List1")), expected);
    EXPECT_EQ(control(main, "screen")["picture"].text, path(artwork + "snap/" + first));
    EXPECT_EQ(control(main, "marquee")["picture"].text, path(artwork + "marquees/" + first));
    EXPECT_EQ(control(main, "flyer")["picture"].text, path(artwork + "flyers/" + first));

    // Each game has a RealMedia preview and the first program an MP4 one.
    for (const char* game : {"pong", "pongd", "breakout", "rebound"}) {
        SCOPED_TRACE(game);
        EXPECT_EQ(readFile(std::string("artwork/vids/") + game + ".rm").substr(0, 4), ".RMF");
    }
    EXPECT_EQ(readFile("programs/artwork/vids/pictureshow.mp4").substr(4, 4), "ftyp");
}

TEST_F(DemoTest, CategoryAndDecadeDirectoriesHoldTheirMachines) {
    if (!mameInstalled()) {
        GTEST_SKIP() << "needs MAME";
    }
    const auto setNames = [this](int directory) {
        std::vector<std::string> names;
        const std::string list = readFile("lists/ " + std::to_string(directory) + ".lst");
        for (std::size_t start = 0; start < list.size();) {
            names.push_back(list.substr(start, list.find('|', start) - start));
            start = list.find("\r\n", start) + 2;
        }
        return names;
    };
    EXPECT_EQ(setNames(1), (std::vector<std::string>{"pong", "pongd", "rebound"}));
    EXPECT_EQ(setNames(2), (std::vector<std::string>{"breakout"}));
    EXPECT_EQ(setNames(3), (std::vector<std::string>{"breakout", "pong", "pongd", "rebound"}));
}

// As shipped, a tap moves one row (onto a Custom program, which shows its artwork), and a
// pad's Start button and direction pad do something.
TEST_F(DemoTest, ATapStepsOnceAndAPadWorksAsShipped) {
    const std::string script = "wait 3000\nkey down 40\nwait 20\nkey up 40\nwait 100\ndump " +
                               path("tap.json") +
                               "\njoy 32767 32767 128\nwait 300\njoy 32767 32767 0\nwait 300\n"
                               "dump " +
                               path("start-button.json") +
                               "\nkey down 27\nkey up 27\nwait 500\njoy 65535 32767 0\nwait 200\n"
                               "joy 32767 32767 0\nwait 300\ndump " +
                               path("right.json") + "\n";
    const ProgramResult result = runProgram(path("Arvello"), script, Backend::Headless);
    ASSERT_EQ(result.exitStatus, 0) << result.output;
    const Json tap = readDump("tap.json");
    EXPECT_EQ(tap["state"]["currentRow"].number(), 1);
    // The second row is a Custom program, its artwork filed under the program's name.
    const std::string program = mameInstalled() ? "musicbox" : "pictureshow";
    EXPECT_EQ(control(form(tap, "Main"), "screen")["picture"].text,
              path("programs/artwork/snap/" + program + ".png"));
    EXPECT_TRUE(form(readDump("start-button.json"), "frmMenu")["shown"].flag)
        << "Start opens the settings menu";
    const Json right = readDump("right.json");
    EXPECT_TRUE(form(right, "frmMenu").isNull());
    EXPECT_EQ(right["state"]["currentDirectory"].number(), 1) << "right is the next directory";
}

// Browses to the next directory and back, starts the first game with the select key, comes
// back from MAME and leaves with the exit key.
TEST_F(DemoLaunchTest, SelectRunsMameAndTheBrowserComesBack) {
    if (!mameInstalled() || !displayAvailable()) {
        GTEST_SKIP() << "needs MAME and an X display";
    }
    const std::string script = "wait 3000\n"
                               "key down 88\nwait 100\nkey up 88\nwait 500\n"
                               "dump " +
                               path("next.json") +
                               "\n"
                               "key down 90\nwait 100\nkey up 90\nwait 500\n"
                               "key down 17\nkey up 17\nwait 3000\n"
                               "dump " +
                               path("back.json") +
                               "\n"
                               "key down 27\nkey up 27\nwait 5000\n"
                               "dump " +
                               path("never.json") + "\n";
    const ProgramResult result = runProgram(path("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    const Json next = readDump("next.json");
    EXPECT_EQ(next["state"]["currentDirectory"].number(), 1);
    EXPECT_EQ(control(form(next, "Main"), "lblPath")["text"].text, "Sports");

    const Json back = readDump("back.json");
    EXPECT_EQ(back["state"]["currentDirectory"].number(), 0);
    EXPECT_TRUE(form(back, "Main")["active"].flag);
    EXPECT_FALSE(back["state"]["launchBusy"].flag);
    const std::string log = readFile("arv_log.txt");
    EXPECT_NE(log.find("mame"), std::string::npos) << log;
    EXPECT_NE(log.find("breakout"), std::string::npos) << log;
    EXPECT_EQ(log.substr(log.size() - 2), "\r\n");

    EXPECT_FALSE(exists("never.json")) << "the exit key ends the front end";
    EXPECT_NE(readFile("arvello.ini").find("[BookKeeping]"), std::string::npos);
}

// The list label showing `title`, or null.
const Json* rowShowing(const Json& main, std::string_view title) {
    for (const Json& control : main["controls"].items) {
        if (control["name"].text == "ll" && control["text"].text == title) {
            return &control;
        }
    }
    return nullptr;
}

// The favourite key marks the first machine; after one launch with MAME it is in the three
// history directories after the demo's own, and the information panel counts the launch.
TEST_F(DemoLaunchTest, AFavouriteLaunchedIsFoundInTheHistoryDirectories) {
    if (!mameInstalled() || !displayAvailable()) {
        GTEST_SKIP() << "needs MAME and an X display";
    }
    const std::string previousDirectory = "key down 90\nwait 100\nkey up 90\nwait 500\n";
    const std::string script =
        "wait 3000\nkey down 70\nkey up 70\nwait 300\nshot " + path("mark.png") + "\ndump " +
        path("mark.json") + "\nkey down 17\nkey up 17\nwait 3000\n" + previousDirectory + "dump " +
        path("recent.json") + "\n" + previousDirectory + "dump " + path("most.json") + "\n" +
        previousDirectory + "dump " + path("favourites.json") +
        "\nkey down 32\nkey up 32\nwait 1000\ndump " + path("info.json") + "\n";
    const ProgramResult result = runProgram(path("Arvello"), script, Backend::Sdl);
    ASSERT_EQ(result.exitStatus, 0) << result.output;

    const Json marked = readDump("mark.json");
    const Json* row = rowShowing(form(marked, "Main"), "Breakout [TTL]");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE((*row)["favourite"].flag);
    const Json* other = rowShowing(form(marked, "Main"), "Music Box");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE((*other)["favourite"].flag);
    EXPECT_TRUE(exists("mark.png"));

    struct Case {
        const char* file;
        int directory;
        const char* caption;
        const char* logo;
    };
    const Case cases[] = {
        {"recent.json", 7, "Recently Played", "logos/recentlyplayed.png"},
        {"most.json", 6, "Most Played", "logos/mostplayed.png"},
        {"favourites.json", 5, "Favourites", "logos/favourites.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Json dump = readDump(c.file);
        const Json& main = form(dump, "Main");
        EXPECT_EQ(dump["state"]["currentDirectory"].number(), c.directory);
        EXPECT_EQ(dump["state"]["lastDirectory"].number(), 7);
        EXPECT_EQ(control(main, "lblPath")["text"].text, c.caption);
        EXPECT_EQ(control(main, "logo")["picture"].text, path(c.logo));
        EXPECT_EQ(itemsOf(control(main, "List1")), std::vector<std::string>{"Breakout [TTL]"});
    }
    const std::string page = control(form(readDump("info.json"), "Info"), "infoc")["text"].text;
    EXPECT_NE(page.find("Launches:  1\r\nLast Played:  "), std::string::npos) << page;
    const std::string history = readFile("playhistory.ini");
    EXPECT_NE(history.find("[MAME|breakout]\r\nLaunches=1\r\n"), std::string::npos) << history;
    EXPECT_NE(history.find("Favourite=1"), std::string::npos) << history;
}

} // namespace
} // namespace arv::test
