// The demo AppDir as a newcomer gets it: made by the demo script from the build, then the
// front end started on it shows the machines MAME runs without ROM files, with the demo's
// own artwork, logos and Custom programs.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/posix/posix_process_launcher.h"
#include "tests/e2e/program_test.h"

namespace arv::test {
namespace {

bool mameInstalled() {
    return std::filesystem::exists("/usr/games/mame") || std::filesystem::exists("/usr/bin/mame");
}

std::vector<std::string> itemsOf(const Json& listBox) {
    std::vector<std::string> items;
    for (const Json& item : listBox["items"].items) {
        items.push_back(item.text);
    }
    return items;
}

class DemoTest : public ProgramTest {
protected:
    // Makes the demo in the test's folder, which the front end then takes as its AppDir.
    void SetUp() override {
        ProgramTest::SetUp();
        LaunchRequest request;
        request.program = "/bin/bash";
        request.arguments = {request.program, ARV_MAKE_DEMO_SCRIPT, root(), ARV_BUILD_DIR};
        request.outputFile = path("make-demo.txt");
        request.errors = ErrorOutput::WithOutput;
        const LaunchResult result = PosixProcessLauncher().runAndWait(request);
        ASSERT_TRUE(result.started) << result.error;
        ASSERT_EQ(result.exitCode, 0) << readFile("make-demo.txt");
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

} // namespace
} // namespace arv::test
