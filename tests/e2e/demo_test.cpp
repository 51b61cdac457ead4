// The demo AppDir as a newcomer gets it: made by the demo script from the build, then the
// front end started on it shows the machines MAME runs without ROM files, with the demo's
// own artwork, logos and Custom programs.
#include <filesystem>
#include <string>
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

} // namespace
} // namespace arv::test
