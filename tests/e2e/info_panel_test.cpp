// The information panel of the real front end, opened with the info key and with a click on
// the flyer box.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/program_test.h"
#include "tests/support/test_media.h"

namespace arv::test {
namespace {

// A flyer box at the left, the list at the right; every other element unused.
constexpr const char* kInfoSkin = "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
                                  "0,0,3072,4608\r\n-1\r\n" // flyer
                                  "0,0,0,0\r\n0\r\n"
                                  "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
                                  "0,0,0,0\r\n0\r\n0,0\r\n0\r\n0\r\n0,0\r\n0,0,0,0\r\n0\r\n"
                                  "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0\r\n0\r\n0\r\n";

// The AppDir has kInfoSkin, one Donkey Kong row, a history.dat bio for dkong and a 48×64 yellow
// flyer; no mameinfo.dat is written, which the second page reports.
class InfoPanelTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.skin = kInfoSkin,
                     .roms = path("roms"),
                     .artwork = path("art/"),
                     .directories = {kAllGames},
                     .lists = {"dkong|Donkey Kong|1981|Maker|dkong|MAME|Climbing|0.30||good|"
                               "raster|joy4way||\r\n"}});
        writeFile("mamedats/history.dat", "$info=dkong,\r\n$bio\r\nA barrel story.\r\n$end\r\n");
        makeFolder("art/flyers");
        ASSERT_TRUE(makeSolidPicture(path("art/flyers/dkong.png"), "yellow", 48, 64));
    }

    // Opens the panel with the given script lines, dumps 400 ms later, then presses key 39 and
    // dumps next.json; only the first dump is returned, so tests read next.json themselves.
    Json run(const std::string& open) {
        const std::string script = "wait 200\n" + open + "wait 400\ndump " + path("dump.json") +
                                   "\nkey down 39\nkey up 39\nwait 50\ndump " + path("next.json") +
                                   "\n";
        const ProgramResult result = runProgram(programPath("Arvello"), script, Backend::Headless);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        return readDump("dump.json");
    }
};

TEST_F(InfoPanelTest, InfoKeyOpensTheCatalogueFields) {
    const Json dump = run("key down 32\nkey up 32\n");
    const Json& info = form(dump, "Info");
    EXPECT_TRUE(info["active"].flag);
    EXPECT_EQ(dump["state"]["infoPage"].number(), 0);
    // Page 0 lists the fields from the catalogue row, the ROM name among them.
    EXPECT_NE(control(info, "infoc")["text"].text.find("Rom Name:  dkong"), std::string::npos);

    const Json next = readDump("next.json");
    // Key 39 moves the page on by one: from 0 to 1 here, and from 4 to 5 after a flyer click.
    EXPECT_EQ(next["state"]["infoPage"].number(), 1);
    EXPECT_EQ(control(form(next, "Info"), "infoc")["text"].text,
              "\r\n\r\nYou need to install a mameinfo.dat!");
}

TEST_F(InfoPanelTest, FlyerClickOpensTheFlyerPage) {
    const Json dump = run("mouse click left Main.flyer\n");
    const Json& info = form(dump, "Info");
    // A click on the flyer box opens page 4 directly; there the picture preview takes the place of
    // the text.
    EXPECT_EQ(dump["state"]["infoPage"].number(), 4);
    EXPECT_TRUE(control(info, "preview")["visible"].flag);
    EXPECT_EQ(control(info, "preview")["picture"].text, path("art/flyers/dkong.png"));
    EXPECT_FALSE(control(info, "infoc")["visible"].flag);

    const Json next = readDump("next.json");
    EXPECT_EQ(next["state"]["infoPage"].number(), 5);
}

} // namespace
} // namespace arv::test
